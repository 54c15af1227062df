#include "controls/cp932_entry.h"

#include "platform/codepage/codepage.h"
#include "platform/env/prompter.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QValidator>

namespace lm
{

namespace
{

class Cp932Validator : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        if (Cp932_Holds(input))
            return Acceptable;
        prompter().beep(0);
        return Invalid;
    }
};

} // namespace

bool Cp932_Holds(const QString& text)
{
    return cp932::unencodable(text).isEmpty();
}

void Cp932Entry_Guard(QLineEdit* box)
{
    box->setValidator(new Cp932Validator(box));
}

void Cp932Entry_Guard(QPlainTextEdit* box)
{
    QPointer<QPlainTextEdit> guarded(box);
    QObject::connect(box->document(), &QTextDocument::contentsChange, box,
                     [guarded](int from, int, int added) {
                         // Only what the clerk puts in (the box has the focus); the program's assignments
                         // stand.
                         if (!guarded || !guarded->hasFocus() || added <= 0)
                             return;
                         QTextCursor c(guarded->document());
                         c.setPosition(from);
                         c.setPosition(from + added, QTextCursor::KeepAnchor);
                         const QString typed = c.selectedText();
                         if (Cp932_Holds(typed))
                             return;
                         QString kept;
                         for (qsizetype i = 0; i < typed.size(); ++i) {
                             const bool pair = typed[i].isHighSurrogate() && i + 1 < typed.size();
                             const QString ch = typed.mid(i, pair ? 2 : 1);
                             if (Cp932_Holds(ch) || ch == QChar(QChar::ParagraphSeparator))
                                 kept += ch == QChar(QChar::ParagraphSeparator) ? QStringLiteral("\n") : ch;
                             if (pair)
                                 ++i;
                         }
                         prompter().beep(0);
                         c.insertText(kept);
                     });
}

} // namespace lm
