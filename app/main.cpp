#include <QApplication>
#include <QIcon>

#include "Dialogs.h"
#include "MainWindow.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillmark"));
    QApplication::setApplicationVersion(QStringLiteral(QM_VERSION));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/quillmark/quillmark.png")));

    qm::QtDialogs dialogs;
    qm::MainWindow form(dialogs);
    form.show();
    form.openArguments(QApplication::arguments());
    return QApplication::exec();
}
