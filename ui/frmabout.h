#pragma once

#include <QDialog>

class Zorvik;

// Names the program and its version. Not modal; closing it only closes it.
class frmAbout : public QDialog
{
    Q_OBJECT

public:
    explicit frmAbout(Zorvik &main);

private:
    void ok();

    Zorvik &main_;
};
