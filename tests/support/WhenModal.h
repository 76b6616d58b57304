#pragma once
// Runs a check on the next modal window of a type once it is shown, for tests that open modal
// windows (the preview, the print dialog) through the real widgets.

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs check on the next modal widget of type W once it is shown; the check must close it.
template <class W>
void whenModal(std::function<void(W *)> check)
{
    auto *timer = new QTimer;
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, [timer, check] {
        if (auto *w = qobject_cast<W *>(QApplication::activeModalWidget()); w && w->isVisible()) {
            timer->stop();
            timer->deleteLater();
            check(w);
        }
    });
    timer->start();
}
