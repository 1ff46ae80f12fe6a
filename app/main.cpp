#include <QApplication>
#include <QIcon>

#include "Dialogs.h"
#include "Unit1.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillmark"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.0.0"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/quillmark/quillmark.png")));

    qm::QtDialogs dialogs;
    qm::TForm1 form(dialogs);
    form.show();
    form.OpenArguments(QApplication::arguments());
    return QApplication::exec();
}
