// SPDX-License-Identifier: GPL-3.0-or-later
// The floor the program's start is measured against: the least a Qt Widgets program of the
// same kind does, one 608 by 507 window with a menu bar, three labels and an entry line, all in
// the toolkit's default look.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("Exit"));
    auto *client = new QWidget(&window);
    client->setFixedSize(608, 507);
    window.setCentralWidget(client);
    for (int i = 0; i < 3; ++i)
        (new QLabel(QStringLiteral("Label %1").arg(i + 1), client))->move(24, 13 + 40 * i);
    (new QLineEdit(client))->setGeometry(344, 13, 100, 53);
    window.show();
    return app.exec();
}
