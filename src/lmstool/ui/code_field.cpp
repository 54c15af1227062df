#include "lmstool/ui/code_field.h"

#include "lmstool/code_list.h"

#include <QLineEdit>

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
    return CodeList_SelectFor(left, top, caption, kind, code, &access, filters);
}

} // namespace lm
