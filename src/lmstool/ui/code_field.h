#pragma once
// The code list opened for an entry field: the chosen entry's code text goes to the field's tag
// ("codeText" property), its name to the field's text.

#include "lmstool/code_list.h"

#include <QString>
#include <QVariant>
#include <QVector>

class QLineEdit;

namespace lm
{

// Opens the code list for a field (CodeList_SelectFor with the field's widget) through the screen's code
// lists. An empty car name or body shape without caption is cleared without a dialog. True when an entry was
// taken (or the field cleared). An entry taken moves the focus on from the field to the next one in its Tab
// sequence, on every screen alike, once the caller has run (posted): unless the caller has put back what the
// field held (a refusal) or moved the focus itself.
bool CodeField_Select(const CodeListPorts& lists, int left, int top, const QString& caption,
                      const QString& kind, const QVariant& code, QLineEdit* field,
                      const QVector<QVariant>& filters = {});

} // namespace lm
