// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into a Qt Widgets program (LD_PRELOAD), ends the process as soon as its first
// top-level window has been painted, so the program's start can be measured from outside
// without the program knowing: wall time, peak memory and instructions from exec to that paint.
#include <QEvent>
#include <QGuiApplication>
#include <QMetaObject>
#include <QWidget>

#include <unistd.h>

namespace {

class FirstPaintWatch : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow()) {
            // A window paints its children within the same call: once it returns, the whole
            // window is drawn and handed to the window system, which sync waits for.
            QMetaObject::invokeMethod(this, [] {
                QGuiApplication::sync();
                _exit(0);
            }, Qt::QueuedConnection);
            qApp->removeEventFilter(this);
        }
        return false;
    }
};

void watchForFirstPaint()
{
    qApp->installEventFilter(new FirstPaintWatch);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchForFirstPaint)
