#include "Dialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

namespace qm {

QString ToQtFilter(const QString& pairs)
{
    const QStringList parts = pairs.split(QLatin1Char('|'));
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        entries << parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return entries.join(QStringLiteral(";;"));
}

std::optional<QString> QtDialogs::OpenFile(QWidget* owner, const QString& filter, const QString& fileName)
{
    const QString qtFilter = ToQtFilter(filter);
    QString selected = qtFilter.section(QStringLiteral(";;"), 0, 0);
    const QString path = QFileDialog::getOpenFileName(owner, QString(), fileName, qtFilter, &selected);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QString> QtDialogs::SaveFile(QWidget* owner, const QString& filter, const QString& fileName)
{
    const QString qtFilter = ToQtFilter(filter);
    QString selected = qtFilter.section(QStringLiteral(";;"), 0, 0);
    const QString path = QFileDialog::getSaveFileName(owner, QString(), fileName, qtFilter, &selected,
                                                      QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

void QtDialogs::Error(QWidget* owner, const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, owner);
    box.exec();
}

void QtDialogs::Information(QWidget* owner, const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Information, caption, text, QMessageBox::Ok, owner);
    box.exec();
}

bool QtDialogs::YesNo(QWidget* owner, const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No, owner);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

bool TFileDialog::Execute(IDialogs& dialogs, QWidget* owner)
{
    const auto chosen = kind_ == Kind::Open ? dialogs.OpenFile(owner, Filter, FileName)
                                            : dialogs.SaveFile(owner, Filter, FileName);
    if (!chosen)
        return false;
    FileName = *chosen;
    return true;
}

} // namespace qm
