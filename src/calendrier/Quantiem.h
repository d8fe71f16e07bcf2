// Day counting. Every figure of the program rests on the number of days
// between two dates, always taken as the difference of two Quantieme values.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace cyc {

// A calendar date of the proleptic Gregorian calendar, without time of day.
// The zero date of the date scale (30/12/1899) is an ordinary value.
struct Date
{
    int32_t annee = 1899;
    int32_t mois = 12;
    int32_t jour = 30;

    friend bool operator==(const Date&, const Date&) = default;
};

inline constexpr Date DateZero{1899, 12, 30};

// The years the program computes for: the first a birth date may have, and
// the last a period may reach.
inline constexpr int32_t AnneeMin = 1800;
inline constexpr int32_t AnneeMax = 3000;

// Lengths of the months of a common year; February's leap day is added by
// each user with Bissextile.
inline constexpr std::array<int32_t, 12> JoursParMois{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

bool Bissextile(int32_t annee);
int32_t JoursAvantAnnee(int32_t annee);
int32_t Quantieme(const Date& date);

// Number of days of a month, leap day included.
int32_t LongueurMois(int32_t annee, int32_t mois);

// Reads a "dd/mm/yyyy" text, day first; one-digit day and month are accepted,
// the year has one to four digits, blanks around the whole text are ignored.
// Impossible dates (31/04, 29/02 of a common year, year 0) give nothing.
std::optional<Date> LitDate(std::string_view texte);

// True when the displayed text of the birth-date field is an acceptable birth
// date: every position typed, year 1800 or later, a real calendar date.
bool DateValide(std::string_view texte);

} // namespace cyc
