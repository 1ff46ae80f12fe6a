/*
 * Tests build WindowControls from a finished main window and then reach its widgets, actions and
 * recent-files menu through plain pointers. The constructor calls FindControl once per member, in
 * declaration order. FindControl stops the run through qFatal on any count other than one, so a
 * constructed WindowControls never holds a null pointer.
 */
#pragma once
// The main window's controls as its tests reach them: by object name, as
// the window names them, each found once. A control that is missing, or
// that two children share the name of, ends the test at once, naming it.
#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>

#include "FindBar.h"
#include "FontTableView.h"
#include "PathCompleter.h"

namespace qm::test {

// The one child of `window` of type T named `name`.
template <class T>
T* FindControl(const QMainWindow& window, const char* name)
{
    // findChildren searches the whole tree below the window by default, so controls nested in
    // layouts, splitters or menus are found, and matches only objects of type T whose objectName
    // equals `name` exactly.
    const QList<T*> found = window.findChildren<T*>(QLatin1String(name));
    // Both zero matches and two or more fail here; for example, a renamed control reports "has 0
    // controls of type QPushButton".
    if (found.size() != 1)
        qFatal("the window has %lld controls of type %s named \"%s\", not one", static_cast<long long>(found.size()),
               T::staticMetaObject.className(), name);
    // Only reached when the list holds exactly one entry, because qFatal does not return.
    return found.front();
}

// The pointers are borrowed from the window that owns the controls, and are valid only while that
// window lives.
struct WindowControls {
    QPushButton* openButton;
    QLineEdit* pathEdit;
    PathCompleter* pathCompleter;
    FindBar* findBar;
    QSplitter* splitter;
    QListWidget* fontList;
    FontTableView* fontTable;
    QPushButton* saveButton;
    QPushButton* deleteRowButton;
    QPushButton* addRowButton;

    QAction* openAction;
    QAction* saveAction;
    QAction* saveAsAction;
    QMenu* recentMenu;
    QAction* quitAction;
    QAction* findAction;
    QAction* addRowAction;
    QAction* deleteRowAction;
    QAction* aboutAction;
    QAction* undoAction;
    QAction* redoAction;
    QAction* copyAction;
    QAction* cutAction;
    QAction* pasteAction;
    QAction* clearAction;

    // Members are initialised in declaration order, not in the order of this list; the first name
    // that fails ends the run before later ones are looked up.
    explicit WindowControls(const QMainWindow& window)
        : openButton(FindControl<QPushButton>(window, "openButton")),
          pathEdit(FindControl<QLineEdit>(window, "pathEdit")),
          pathCompleter(FindControl<PathCompleter>(window, "pathCompleter")),
          findBar(FindControl<FindBar>(window, "findBar")),
          splitter(FindControl<QSplitter>(window, "splitter")),
          fontList(FindControl<QListWidget>(window, "fontList")),
          fontTable(FindControl<FontTableView>(window, "fontTable")),
          saveButton(FindControl<QPushButton>(window, "saveButton")),
          deleteRowButton(FindControl<QPushButton>(window, "deleteRowButton")),
          addRowButton(FindControl<QPushButton>(window, "addRowButton")),
          openAction(FindControl<QAction>(window, "openAction")),
          saveAction(FindControl<QAction>(window, "saveAction")),
          saveAsAction(FindControl<QAction>(window, "saveAsAction")),
          recentMenu(FindControl<QMenu>(window, "recentMenu")),
          quitAction(FindControl<QAction>(window, "quitAction")),
          findAction(FindControl<QAction>(window, "findAction")),
          addRowAction(FindControl<QAction>(window, "addRowAction")),
          deleteRowAction(FindControl<QAction>(window, "deleteRowAction")),
          aboutAction(FindControl<QAction>(window, "aboutAction")),
          undoAction(FindControl<QAction>(window, "undoAction")),
          redoAction(FindControl<QAction>(window, "redoAction")),
          copyAction(FindControl<QAction>(window, "copyAction")),
          cutAction(FindControl<QAction>(window, "cutAction")),
          pasteAction(FindControl<QAction>(window, "pasteAction")),
          clearAction(FindControl<QAction>(window, "clearAction"))
    {
    }
};

} // namespace qm::test
