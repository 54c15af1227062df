#include "lmstool/ui/CodeEntryDialog.h"

#include "base/messages.h"
#include "controls/twips.h"
#include "platform/vb/vb.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace lm
{

namespace
{

// The characters of a kind: kana patterns take hiragana (and katakana, turned into hiragana), letters of
// the plate (E, H, K ...), ranges "-", alternatives "&" and the wildcard "*"; class-number patterns take
// digits with the same signs; identification symbols letters and digits.
const QRegularExpression& pattern(int kind)
{
    static const QRegularExpression kana(
        QStringLiteral("^[\\x{3041}-\\x{3096}\\x{30FC}\\x{FF70}A-Z\\-&*]*$"));
    static const QRegularExpression classNo(QStringLiteral("^[0-9\\-&*]*$"));
    static const QRegularExpression symbol(QStringLiteral("^[A-Z0-9]*$"));
    switch (kind) {
    case 1:
    case 2:
        return classNo;
    case 4:
    case 5:
        return symbol;
    default:
        return kana;
    }
}

QString captionOf(int kind)
{
    switch (kind) {
    case 1:
    case 2:
        return QStringLiteral("分類番号を入力して下さい｡（例: 3*  44-49  5&7）");
    case 4:
    case 5:
        return QStringLiteral("車両型式の識別記号を入力して下さい｡（例: KR  GF）");
    default:
        return QStringLiteral("かなを入力して下さい｡（例: さ  す-ふ  E&H）");
    }
}

} // namespace

CodeEntryDialog::CodeEntryDialog(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("CodeEntryDialog"));
    setWindowTitle(QStringLiteral("関連付け設定の入力"));
    setModal(true);
    auto* v = new QVBoxLayout(this);
    prompt_ = new QLabel(this);
    entry_ = new QLineEdit(this);
    entry_->setObjectName(QStringLiteral("entry"));
    entry_->setMaxLength(60);
    v->addWidget(prompt_);
    v->addWidget(entry_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("ＯＫ"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
    v->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        const QString text = normalised(kind_, entry_->text());
        if (!acceptable(kind_, text)) {
            Msg_Exclamation(QStringLiteral("入力できない文字が含まれています｡"), windowTitle());
            entry_->setFocus();
            entry_->selectAll();
            return;
        }
        result_ = text;
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] {
        result_ = QStringLiteral("@");
        reject();
    });
    // Letters typed in lower case and full-width characters become what the kind stores.
    connect(entry_, &QLineEdit::textEdited, this, [this](const QString& text) {
        const QString n = normalised(kind_, text);
        if (n != text) {
            const int cursor = entry_->cursorPosition();
            entry_->setText(n);
            entry_->setCursorPosition(std::min(cursor, int(n.size())));
        }
    });
}

QString CodeEntryDialog::normalised(int kind, const QString& text)
{
    QString t = vb::StrConv(text, vb::vbNarrow).toUpper();
    if (kind == 0 || kind == 3) {
        // Kana patterns hold hiragana; half-width katakana is widened first, then turned.
        t = vb::StrConv(vb::StrConv(t, vb::vbWide), vb::vbHiragana);
        t = vb::StrConv(t, vb::vbNarrow); // letters and signs back to half width, hiragana stays
    }
    return t;
}

bool CodeEntryDialog::acceptable(int kind, const QString& text)
{
    return pattern(kind).match(text).hasMatch();
}

void CodeEntryDialog::setKind(int kind)
{
    kind_ = kind;
    prompt_->setText(captionOf(kind));
}

void CodeEntryDialog::setText(const QString& text)
{
    entry_->setText(text);
    entry_->selectAll();
}

void CodeEntryDialog::Show(int modal)
{
    (void)modal;
    result_ = QStringLiteral("@");
    adjustSize();
    if (parentWidth_ > 0 && parentHeight_ > 0)
        move((Twips_ToPixels(parentWidth_) - width()) / 2, (Twips_ToPixels(parentHeight_) - height()) / 2);
    entry_->setFocus();
    exec();
}

} // namespace lm
