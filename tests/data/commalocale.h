#pragma once
// Switches the process to a German locale, whose decimal separator is the
// comma, for the lifetime of the object, and back to "C" afterwards.

#include <clocale>

class CommaLocale {
public:
    CommaLocale()
    {
        for (const char *name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
            if (std::setlocale(LC_ALL, name)) {
                active_ = true;
                break;
            }
        }
    }
    ~CommaLocale() { std::setlocale(LC_ALL, "C"); }
    CommaLocale(const CommaLocale &) = delete;
    CommaLocale &operator=(const CommaLocale &) = delete;

    // False when no such locale is installed.
    bool active() const { return active_ && *std::localeconv()->decimal_point == ','; }

private:
    bool active_ = false;
};
