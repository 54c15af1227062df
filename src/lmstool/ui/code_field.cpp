#include "lmstool/ui/code_field.h"

#include "controls/entry_keys.h"
#include "lmstool/code_list.h"

#include <QLineEdit>
#include <QPointer>

namespace lm
{

bool CodeField_Select(int left, int top, const QString& caption, const QString& kind, const QVariant& code,
                      QLineEdit* field, const QVector<QVariant>& filters)
{
    if (!field)
        return CodeList_SelectFor(left, top, caption, kind, code, nullptr, filters);
    const CodeFieldAccess access{field->text(), [field](const QString& codeText, const QString& name) {
                                     field->setProperty("codeText", codeText);
                                     field->setText(name);
                                 }};
    const bool taken = CodeList_SelectFor(left, top, caption, kind, code, &access, filters);
    // An entry taken from the list (Enter, or a double click) is the field's answer: the clerk goes on to
    // the next field, as after Enter in the field, so that what is typed next does not land in this one.
    // The move waits until the screen has taken the entry: a screen that refuses it (and puts back what
    // the field held) or sends the focus on by a rule of its own keeps the focus where it put it.
    if (taken && !field->text().trimmed().isEmpty()) {
        const QString entry = field->text();
        // Posted, it comes before the keys the clerk types after the list has closed.
        QMetaObject::invokeMethod(
            field,
            [box = QPointer<QLineEdit>(field), entry] {
                if (box && box->text() == entry && box->window()->focusWidget() == box)
                    Focus_MoveOn(box);
            },
            Qt::QueuedConnection);
    }
    return taken;
}

} // namespace lm
