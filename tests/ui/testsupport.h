#pragma once
// Helpers shared by the window tests.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

// Runs `inspect` on the next modal window once it is shown, then closes it.
inline void CloseModalWhenShown(std::function<void(QWidget *)> inspect, int triesLeft, int delay)
{
    QTimer::singleShot(delay, [inspect, triesLeft] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal) {
            if (triesLeft > 0)
                CloseModalWhenShown(inspect, triesLeft - 1, 10);
            return;
        }
        if (inspect)
            inspect(modal);
        modal->close();
    });
}

inline void OnNextModal(std::function<void(QWidget *)> inspect = {})
{
    CloseModalWhenShown(std::move(inspect), 300, 0);
}

// The window font of the program, so that tests and renders match it.
inline void UseProgramFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    QApplication::setFont(font);
}
