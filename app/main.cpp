#include "umset.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    Tfrm_mset frm_mset;
    frm_mset.show();
    return application.exec();
}
