#include "lmstool/ui/code_field.h"

#include "controls/entry_keys.h"
#include "lmstool/code_list.h"

#include <QLineEdit>

namespace lm
{

bool CodeField_Select(const CodeListPorts& lists, int left, int top, const QString& caption,
                      const QString& kind, const QVariant& code, QLineEdit* field,
                      const QVector<QVariant>& filters)
{
    if (!field)
        return CodeList_SelectFor(lists, left, top, caption, kind, code, nullptr, filters);
    const CodeFieldAccess access{field->text(), [field](const QString& codeText, const QString& name) {
                                     field->setProperty("codeText", codeText);
                                     field->setText(name);
                                 }};
    const bool taken = CodeList_SelectFor(lists, left, top, caption, kind, code, &access, filters);
    // An entry taken from the list (Enter, or a double click) is the field's answer: the clerk goes on.
    if (taken && !field->text().trimmed().isEmpty())
        ListEntry_MoveOn(field);
    return taken;
}

} // namespace lm
