#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QSettings>

#include "Dialogs.h"
#include "MainWindow.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Quillmark"));
    QApplication::setApplicationName(QStringLiteral("Quillmark"));
    QApplication::setApplicationVersion(QStringLiteral(QM_VERSION));
    // The desktop entry's name, by which a Wayland compositor finds the icon.
    QApplication::setDesktopFileName(QStringLiteral("quillmark"));
    QIcon icon;
    for (const int size : {16, 32, 48, 256})
        icon.addFile(QStringLiteral(":/quillmark/quillmark-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);

    // --help and --version print and end the program; anything else that
    // starts with a dash is refused.
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QApplication::translate("main", "Edits the compiled fonts archive of Corvane (compiled_fonts.bin)."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("archive"), QApplication::translate("main", "The archive to open."),
                                 QStringLiteral("[archive]"));
    parser.process(app);

    // What the editor remembers: an INI file in the user's settings folder
    // (on Windows in %APPDATA%, not in the registry).
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QApplication::organizationName(),
                       QApplication::applicationName());
    qm::QtDialogs dialogs;
    qm::MainWindow form(dialogs, settings);
    form.show();
    form.openArguments(QStringList{QApplication::applicationFilePath()} + parser.positionalArguments());
    return QApplication::exec();
}
