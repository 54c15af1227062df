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
        // The characters whose bytes read back as others are shown as the file will hold them.
        input = cp932::heldForm(input);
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
                         // What was put in, as the file will hold it; a line break of the box is a
                         // paragraph separator in the selection, no character of the text.
                         const QString selected = c.selectedText();
                         const QString typed = cp932::heldForm(selected);
                         QString kept;
                         bool dropped = false;
                         for (qsizetype i = 0; i < typed.size(); ++i) {
                             const bool pair = typed[i].isHighSurrogate() && i + 1 < typed.size();
                             const QString ch = typed.mid(i, pair ? 2 : 1);
                             if (ch == QChar(QChar::ParagraphSeparator))
                                 kept += QStringLiteral("\n");
                             else if (Cp932_Holds(ch))
                                 kept += ch;
                             else
                                 dropped = true;
                             if (pair)
                                 ++i;
                         }
                         if (!dropped && typed == selected)
                             return;
                         if (dropped)
                             prompter().beep(0);
                         c.insertText(kept);
                     });
}

void PlainEntry_Limit(QPlainTextEdit* box, std::function<bool(const QString&)> holds,
                      std::function<QString()> most)
{
    QPointer<QPlainTextEdit> guarded(box);
    QObject::connect(box->document(), &QTextDocument::contentsChange, box,
                     [guarded, holds = std::move(holds), most = std::move(most)](int from, int, int added) {
                         if (!guarded || !guarded->hasFocus() || added <= 0)
                             return;
                         const QString text = guarded->toPlainText();
                         if (holds(text))
                             return;
                         // What was put in keeps the head that fits, the text around it as it was.
                         const QString before = text.left(from), put = text.mid(from, added),
                                       after = text.mid(from + added);
                         qsizetype n = put.size();
                         while (n > 0 && !holds(before + put.left(n) + after))
                             --n;
                         while (n > 0 && put.at(n - 1).isHighSurrogate())
                             --n;
                         QTextCursor c(guarded->document());
                         c.setPosition(from + int(n));
                         c.setPosition(from + added, QTextCursor::KeepAnchor);
                         c.removeSelectedText();
                         prompter().beep(0);
                         const QString notice = QStringLiteral("入力した文字のうち後ろの%1文字は") + most() +
                                                QStringLiteral("に入りきらないため切りました｡");
                         prompter().showStatus(notice.arg(put.size() - n), std::nullopt, std::nullopt);
                         guarded->setToolTip(notice.arg(put.size() - n));
                     });
}

} // namespace lm
