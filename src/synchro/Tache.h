// The synchronisation's steps as coroutines: each step reads as a sequence
// ("ask the server, then decide, then write") while every wait for the
// network or the keyring returns to whatever event loop is running (the
// window's, or a modal dialog's). Nothing here opens an event loop; the
// register is changed only between two waits, on the main thread, against
// the register as it is then.
//
// g++ 12 destroys twice a temporary passed by value to a coroutine (the
// caller's temporary and the frame's parameter are one object, destroyed by
// both): a step is always given named objects (or std::move of one), never a
// temporary nor a defaulted argument of a class type.
//
// A Tache starts when it is awaited (co_await, from another Tache) or
// started with demarre(); it ends with a value, never with an exception.
// Destroying a Tache that has not ended destroys its frame and those of the
// steps it awaits: whoever holds a callback into it (a transport's request)
// must have been stopped first.
#pragma once

#include <QString>

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace cyc {

template <typename T> class Tache
{
public:
    struct promise_type
    {
        std::optional<T> valeur;
        // The step awaiting this one, resumed at its end.
        std::coroutine_handle<> appelant;
        // The end of a step started on its own (demarre).
        std::function<void(T)> fin;

        Tache get_return_object() { return Tache(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinDeTache
        {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept
            {
                promise_type& p = h.promise();
                if (p.appelant)
                    return p.appelant;
                if (p.fin) {
                    // The frame is suspended here: fin may destroy it.
                    auto fin = std::move(p.fin);
                    fin(std::move(*p.valeur));
                }
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinDeTache final_suspend() noexcept { return {}; }
        void return_value(T v) { valeur = std::move(v); }
        // The steps do not throw; one that did would be a fault of ours.
        void unhandled_exception() noexcept { std::terminate(); }
    };

    Tache(Tache&& autre) noexcept : h_(std::exchange(autre.h_, {})) {}
    Tache& operator=(Tache&& autre) noexcept
    {
        if (this != &autre) {
            detruit();
            h_ = std::exchange(autre.h_, {});
        }
        return *this;
    }
    Tache(const Tache&) = delete;
    Tache& operator=(const Tache&) = delete;
    ~Tache() { detruit(); }

    // Runs it until its first wait; fin receives its value at its end (it
    // may destroy this Tache).
    void demarre(std::function<void(T)> fin)
    {
        h_.promise().fin = std::move(fin);
        h_.resume();
    }

    // Awaited from another step.
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> appelant) noexcept
    {
        h_.promise().appelant = appelant;
        return h_;
    }
    T await_resume() { return std::move(*h_.promise().valeur); }

private:
    explicit Tache(std::coroutine_handle<promise_type> h) : h_(h) {}
    void detruit()
    {
        if (h_)
            std::exchange(h_, {}).destroy();
    }

    std::coroutine_handle<promise_type> h_;
};

// Waits for an answer given to a callback: lance(rappel) starts the work and
// rappel(valeur) gives its answer, now or later, once. The step goes on where
// the answer comes (in the loop's handling of it), or at once when it came
// before lance returned.
template <typename T> class AttenteRappel
{
public:
    explicit AttenteRappel(std::function<void(std::function<void(T)>)> lance) : lance_(std::move(lance)) {}

    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> h)
    {
        auto etat = std::make_shared<Etat>();
        etat_ = etat;
        lance_([etat, h](T valeur) {
            etat->valeur = std::move(valeur);
            if (etat->suspendu)
                h.resume();
        });
        if (etat->valeur)
            return false;
        etat->suspendu = true;
        return true;
    }
    T await_resume() { return std::move(*etat_->valeur); }

private:
    struct Etat
    {
        std::optional<T> valeur;
        bool suspendu = false;
    };
    std::function<void(std::function<void(T)>)> lance_;
    std::shared_ptr<Etat> etat_;
};

// A step's failure: why, for the user, in the language in use.
struct Echec
{
    enum class Genre {
        Autre,
        // The collection asked for is no longer on the server (404).
        Disparue,
    };
    QString raison;
    // A certificate refused that the user may choose to trust.
    QString empreinte = {};
    Genre genre = Genre::Autre;
};

// A step's value or its failure: the synchronisation's one way to fail.
template <typename T> class Issue
{
public:
    Issue(T valeur) : valeur_(std::move(valeur)) {}
    Issue(Echec echec) : echec_(std::move(echec)) {}

    explicit operator bool() const { return valeur_.has_value(); }
    T& operator*() { return *valeur_; }
    const T& operator*() const { return *valeur_; }
    T* operator->() { return &*valeur_; }
    const T* operator->() const { return &*valeur_; }
    const Echec& echec() const { return echec_; }

private:
    std::optional<T> valeur_;
    Echec echec_;
};

// A step that gives nothing but may fail.
struct Rien
{
};

} // namespace cyc
