/*
 * Opens real list windows up to a set number and counts the requests, through shared state that
 * outlives the object.
 */
#include "support/gui/code_list_windows.h"

#include "controls/window_helpers.h"
#include "lmstool/ui/CodeListDialog.h"
#include "support/gui/modal_keys.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace lm::test
{

CodeListWindows::CodeListWindows(int windows)
{
    Window_ReturnActivationOnClose();
    ports_.open = [opened = opened_, alive = alive_,
                   windows](const CodeListRequest& r) -> std::optional<CodeEntry> {
        // The live flag is tested first, so a call after destruction is not counted; with
        // `windows` 1 the second call counts 2 and is refused.
        if (!*alive || ++*opened > windows)
            return std::nullopt;
        return CodeListDialog_Open(r);
    };
}

CodeListWindows::~CodeListWindows()
{
    *alive_ = false;
}

bool CodeListWindows::enterEmptyAndClose(QWidget* field)
{
    if (auto* box = qobject_cast<QLineEdit*>(field))
        box->clear();
    // Queued before the focus moves: a list opened from within setFocus returns only once it is
    // closed.
    Modal_AnswerWithKeys({Qt::Key_Escape});
    field->setFocus(Qt::TabFocusReason);
    if (!QTest::qWaitFor([] { return Modal_KeysTaken(); }) ||
        !QTest::qWaitFor([field] { return field->isActiveWindow(); }))
        return false;
    for (int i = 0; i < 6; ++i)
        QApplication::processEvents();
    return true;
}

} // namespace lm::test
