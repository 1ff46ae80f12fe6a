#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QIcon>
#include <QLocale>
#include <QSettings>
#include <QStringList>

#include "Dialogs.h"
#include "MainWindow.h"
#include "Translations.h"

namespace {

// --help and --version print and end the program; anything else that
// starts with a dash is refused.
void DescribeCommandLine(QCommandLineParser& parser)
{
    parser.setApplicationDescription(
        QCoreApplication::translate("main", "Edits the compiled fonts archive of Corvane (compiled_fonts.bin)."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("archive"), QCoreApplication::translate("main", "The archive to open."),
                                 QStringLiteral("[archive]"));
}

// --help and --version are answered before the window system is asked for
// anything: the graphical application ends the program where there is no
// display (over SSH, in a container). A command line that this parse
// refuses, such as one with the window system's own options, which
// QApplication takes out of it, is left to the graphical application.
void AnswerHelpAndVersion(int& argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    DescribeCommandLine(parser);
    if (!parser.parse(arguments) || !(parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("version"))))
        return;
    const QCoreApplication core(argc, argv);
    const qm::Translations translations(QLocale::system().uiLanguages(), qm::Translations::OurFolders(),
                                        qm::Translations::QtFolders());
    QCommandLineParser translated;
    DescribeCommandLine(translated);
    translated.process(core);  // prints and ends the program
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication::setOrganizationName(QStringLiteral("Quillmark"));
    QCoreApplication::setApplicationName(QStringLiteral("Quillmark"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QM_VERSION));
    AnswerHelpAndVersion(argc, argv);

    QApplication app(argc, argv);
    const qm::Translations translations(QLocale::system().uiLanguages(), qm::Translations::OurFolders(),
                                        qm::Translations::QtFolders());
    // The desktop entry's name, by which a Wayland compositor finds the icon.
    QApplication::setDesktopFileName(QStringLiteral("quillmark"));
    QIcon icon;
    for (const int size : {16, 32, 48, 256})
        icon.addFile(QStringLiteral(":/quillmark/quillmark-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);

    QCommandLineParser parser;
    DescribeCommandLine(parser);
    parser.process(app);

    // What the editor remembers: an INI file in the user's settings folder
    // (on Windows in %APPDATA%, not in the registry).
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QApplication::organizationName(),
                       QApplication::applicationName());
    qm::QtDialogs dialogs;
    qm::MainWindow window(dialogs, settings);
    window.show();
    window.openArguments(QStringList{QApplication::applicationFilePath()} + parser.positionalArguments());
    return QApplication::exec();
}
