#include "Unit1.h"

#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QStyledItemDelegate>

#include <limits>
#include <new>

#include "archive/Format.h"
#include "archive/SaveName.h"
#include "platform/CodePage.h"
#include "platform/Errors.h"
#include "table/FontTable.h"

namespace qm {
namespace {

constexpr int kListItemHeight = 13;

class FixedHeightItems final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), kListItemHeight};
    }
};

Path ToPath(const QString& text) { return Path(text.toStdU16String()); }
// Paths in the path box and in messages have the system's separators.
QString ToQString(const Path& path) { return QDir::toNativeSeparators(QString::fromStdU16String(path.u16string())); }

QPushButton* MakeButton(QWidget* parent, const QString& caption, QRect geometry)
{
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

} // namespace

TForm1::TForm1(IDialogs& dialogs, QWidget* parent)
    : QWidget(parent), ReadArchiveFile([](const Path& path) { return LoadArchive(path); }), dialogs_(dialogs)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(kWindowCaption);
    QFont font;
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    font.setPointSize(8);
    setFont(font);
    setFixedSize(810, 641);

    Button1 = MakeButton(this, QStringLiteral("Open"), {726, 8, 75, 25});
    StringGrid1 = new TStringGridView(grid_, this);
    StringGrid1->setGeometry(216, 35, 586, 557);
    Edit1 = new QLineEdit(kDefaultPath, this);
    Edit1->setGeometry(8, 8, 712, 21);
    Edit1->setMaxLength(std::numeric_limits<int>::max());
    ListBox1 = new QListWidget(this);
    ListBox1->setGeometry(8, 35, 201, 557);
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1->setSortingEnabled(false);
    ListBox1->setUniformItemSizes(true);
    ListBox1->setItemDelegate(new FixedHeightItems(ListBox1));
    Button2 = MakeButton(this, QStringLiteral("Save Changes"), {704, 598, 98, 25});
    Button3 = MakeButton(this, QStringLiteral("Delete Row"), {215, 598, 74, 25});
    Button4 = MakeButton(this, QStringLiteral("Add Row"), {312, 598, 75, 25});

    Button1->setObjectName(QStringLiteral("Button1"));
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    Edit1->setObjectName(QStringLiteral("Edit1"));
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    Button2->setObjectName(QStringLiteral("Button2"));
    Button3->setObjectName(QStringLiteral("Button3"));
    Button4->setObjectName(QStringLiteral("Button4"));

    QWidget::setTabOrder(Button1, StringGrid1);
    QWidget::setTabOrder(StringGrid1, Edit1);
    QWidget::setTabOrder(Edit1, ListBox1);
    QWidget::setTabOrder(ListBox1, Button2);
    QWidget::setTabOrder(Button2, Button3);
    QWidget::setTabOrder(Button3, Button4);

    ListBox1->setEnabled(false);
    StringGrid1->setEnabled(false);
    Button2->setEnabled(false);
    Button3->setEnabled(false);
    Button4->setEnabled(false);

    connect(Button1, &QPushButton::clicked, this, [this] { Guarded([this] { Button1Click(Button1); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { Guarded([this] { Button2Click(Button2); }); });
    connect(Button3, &QPushButton::clicked, this, [this] { Guarded([this] { Button3Click(Button3); }); });
    connect(Button4, &QPushButton::clicked, this, [this] { Guarded([this] { Button4Click(Button4); }); });
    // Raised by the user's selection only: the program fills and selects
    // the list with its signals blocked.
    connect(ListBox1, &QListWidget::currentRowChanged, this,
            [this](int) { Guarded([this] { ListBox1Click(ListBox1); }); });
    // Enter in the path box presses "Open".
    connect(Edit1, &QLineEdit::returnPressed, this, [this] { Guarded([this] { Button1Click(Button1); }); });
    // Files dropped anywhere on the window, the path box included, are the window's.
    Edit1->setAcceptDrops(false);
    setAcceptDrops(true);
    connect(StringGrid1, &TStringGridView::TabOut, this, [this](bool forward) {
        (forward ? Edit1 : static_cast<QWidget*>(Button1))->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    });
}

TForm1::~TForm1()
{
    // The table view watches grid_, which is gone before QWidget deletes
    // the children.
    delete StringGrid1;
    StringGrid1 = nullptr;
}

template <class Handler>
void TForm1::Guarded(Handler&& handler)
{
    std::string message;
    try {
        handler();
        return;
    } catch (const std::bad_alloc&) {
        message = "Out of memory";
    } catch (const std::exception& e) {
        message = InnermostMessage(e);
    }
    dialogs_.Error(this, kApplicationTitle, QString::fromStdString(ErrorBoxText(message)));
}

bool TForm1::event(QEvent* e)
{
    if (e->type() == QEvent::Show && !activated_) {
        // Centred on the desktop when first shown.
        if (QScreen* s = screen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(s->availableGeometry().center());
            move(frame.topLeft() + (geometry().topLeft() - frameGeometry().topLeft()));
        }
    }
    const bool result = QWidget::event(e);
    if ((e->type() == QEvent::WindowActivate || e->type() == QEvent::Show) && !activated_) {
        activated_ = true;
        Button1->setFocus(Qt::ActiveWindowFocusReason);
    }
    return result;
}

void TForm1::closeEvent(QCloseEvent* event)
{
    bool close = false;
    Guarded([&] { close = ConfirmUnsaved(); });
    if (!close) {
        event->ignore();
        return;
    }
    FormClose(this);
    event->accept();
}

namespace {

// The one local file a drag carries, or empty.
QString DraggedFile(const QMimeData* data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().front().isLocalFile())
        return {};
    return QDir::toNativeSeparators(data->urls().front().toLocalFile());
}

} // namespace

void TForm1::dragEnterEvent(QDragEnterEvent* event)
{
    if (!DraggedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event)
{
    const QString path = DraggedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    OpenPath(path);
}

void TForm1::OpenPath(const QString& path)
{
    Edit1->setText(path);
    Guarded([this, &path] {
        if (!FileExists(ToPath(path)))
            ReadArchiveFile(ToPath(path));  // fails with the file's own error
        Button1Click(Button1);
    });
}

void TForm1::OpenArguments(const QStringList& arguments)
{
    if (arguments.size() < 2)
        return;
    const QString path = QDir::toNativeSeparators(QFileInfo(arguments.at(1)).absoluteFilePath());
    QTimer::singleShot(0, this, [this, path] { OpenPath(path); });
}

bool TForm1::ConfirmUnsaved()
{
    if (!Changes.Any(grid_))
        return true;
    const QString name = QFileInfo(openedPath_).fileName();
    switch (dialogs_.SaveQuestion(this, kApplicationTitle, QStringLiteral("Save changes to \"%1\"?").arg(name))) {
    case SaveAnswer::Save:
        return SaveChanges();
    case SaveAnswer::DontSave:
        return true;
    case SaveAnswer::Cancel:
        break;
    }
    return false;
}

void TForm1::FillFontList()
{
    const QSignalBlocker block(ListBox1);
    ListBox1->clear();
    for (const AnsiString& name : Document.FontNames)
        ListBox1->addItem(QString::fromStdU16String(AnsiToUnicode(name.view())));
    ListBox1->setCurrentRow(ListBox1->count() > 0 ? 0 : -1);
}

void TForm1::Button1Click(QObject*)
{
    // A save asked for first puts its own path into the path box. When the
    // open goes no further (Cancel, or the save failed), the path box names
    // the archive that is still open.
    const QString requested = Edit1->text();
    bool goOn = false;
    try {
        goOn = ConfirmUnsaved();
    } catch (...) {
        ShowOpenedPath();
        throw;
    }
    if (!goOn) {
        ShowOpenedPath();
        return;
    }
    Edit1->setText(requested);

    Path path = ToPath(Edit1->text());
    if (!FileExists(path)) {
        if (!OpenDialog1.Execute(dialogs_, this))
            return;
        Edit1->setText(QDir::toNativeSeparators(OpenDialog1.FileName));
        path = ToPath(OpenDialog1.FileName);
    }
    ListBox1->setEnabled(true);
    StringGrid1->setEnabled(true);

    // The whole file is read into a new document first: a file that cannot
    // be read leaves the open document, the list and the grid as they were.
    TDocument loaded = ReadArchiveFile(path);
    CloseShownFont(Document, grid_);  // the grid reads the shown font where it is
    Document = std::move(loaded);
    openedPath_ = ToQString(path);
    FillFontList();
    ListBox1Click(this);
    Changes.Clear(grid_);
    Button2->setEnabled(true);
    Button3->setEnabled(true);
    Button4->setEnabled(true);
}

void TForm1::ListBox1Click(QObject*)
{
    ListBox1->setEnabled(false);
    SelectFont(Document, grid_, ListBox1->currentRow(), Changes);
    ListBox1->setEnabled(true);
}

void TForm1::Button2Click(QObject*) { SaveChanges(); }

bool TForm1::SaveChanges()
{
    ListBox1Click(this);
    if (!SaveDialog1.Execute(dialogs_, this))
        return false;
    const Path chosen = ToPath(SaveDialog1.FileName);
    const Path target = CompleteSaveName(chosen);
    if (target != chosen)
        SaveDialog1.FileName = ToQString(target);
    SaveArchive(Document, target);
    Changes.Clear(grid_);
    Edit1->setText(QDir::toNativeSeparators(SaveDialog1.FileName));
    // The saved file is read back into a new document, and the old one goes
    // first, so that the two never take memory at once. If the reading
    // fails, the error box says why, the file holds everything, the path
    // box names it, and the window holds no document.
    CloseDocument();
    Button1Click(this);
    dialogs_.Information(this, kApplicationTitle, QStringLiteral("Done!"));
    return true;
}

void TForm1::ShowOpenedPath()
{
    if (!openedPath_.isEmpty())
        Edit1->setText(openedPath_);
}

void TForm1::CloseDocument()
{
    qm::CloseDocument(Document, grid_);
    openedPath_.clear();
    {
        const QSignalBlocker block(ListBox1);
        ListBox1->clear();
    }
    Button2->setEnabled(false);
    Button3->setEnabled(false);
    Button4->setEnabled(false);
}

void TForm1::Button3Click(QObject*)
{
    const int row = RowToDelete(grid_);
    if (row == 0) {
        grid_.SetFocus();
        return;
    }
    if (!dialogs_.YesNo(this, QString::fromStdU16String(kDeleteRowCaption),
                        QString::fromStdU16String(DeleteRowQuestion(row))))
        return;
    DeleteRow(grid_, row);
}

void TForm1::Button4Click(QObject*) { AddRow(grid_); }

void TForm1::FormClose(QObject*)
{
    CloseShownFont(Document, grid_);
    Document.Clear();
}

} // namespace qm
