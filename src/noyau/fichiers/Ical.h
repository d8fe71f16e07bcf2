// libical, opened the first time a calendar is written rather than linked
// into the program: most runs never export one, and every start would
// otherwise map and relocate the library. The functions keep libical's own
// names and types (its header declares them), so a call reads as in its
// documentation: ical->icalcomponent_new_vevent().
#pragma once

#include <QString>

#include <libical/ical.h>

#include <optional>

#include "noyau/commun/Substituable.h"

namespace cyc::Ical {

// Every function the program calls.
#define CYC_FONCTIONS_ICAL(F)                                                                                \
    F(icalcomponent_add_component)                                                                           \
    F(icalcomponent_add_property)                                                                            \
    F(icalcomponent_as_ical_string_r)                                                                        \
    F(icalcomponent_free)                                                                                    \
    F(icalcomponent_new_valarm)                                                                              \
    F(icalcomponent_new_vcalendar)                                                                           \
    F(icalcomponent_new_vevent)                                                                              \
    F(icalmemory_free_buffer)                                                                                \
    F(icalproperty_new_action)                                                                               \
    F(icalproperty_new_calscale)                                                                             \
    F(icalproperty_new_description)                                                                          \
    F(icalproperty_new_dtend)                                                                                \
    F(icalproperty_new_dtstamp)                                                                              \
    F(icalproperty_new_dtstart)                                                                              \
    F(icalproperty_new_prodid)                                                                               \
    F(icalproperty_new_summary)                                                                              \
    F(icalproperty_new_transp)                                                                               \
    F(icalproperty_new_trigger)                                                                              \
    F(icalproperty_new_uid)                                                                                  \
    F(icalproperty_new_version)                                                                              \
    F(icalproperty_new_x)                                                                                    \
    F(icalproperty_set_x_name)                                                                               \
    F(icaltime_adjust)                                                                                       \
    F(icaltime_from_timet_with_zone)                                                                         \
    F(icaltime_null_date)                                                                                    \
    F(icaltimezone_get_utc_timezone)                                                                         \
    F(icaltriggertype_from_int)

struct Fonctions
{
#define CYC_MEMBRE_ICAL(nom) decltype(&::nom) nom = nullptr;
    CYC_FONCTIONS_ICAL(CYC_MEMBRE_ICAL)
#undef CYC_MEMBRE_ICAL
};

// The library's file, found as the dynamic linker finds any library; a test
// names one that does not exist.
extern Substituable<QString()> Fichier;

// Opens the library (once per process; later calls find it open) and finds
// every function. Nothing, with the reason in a sentence for the user, when
// the library or one of its functions is missing.
std::optional<Fonctions> Charge(QString* raison);

} // namespace cyc::Ical
