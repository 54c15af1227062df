/*
 * Rebuilds the option buttons from the caller's texts each time the dialog runs, so LabelComment
 * and OptionComments must be set before exec; a click stores the option's index in SelectIndex.
 */
#include "lmstool/SelectForm.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace lm
{

namespace
{
// Twips to pixels (15 twips a pixel).
int px(int twips)
{
    return twips / 15;
}
} // namespace

SelectForm::SelectForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SelectForm"));
    setWindowTitle(QStringLiteral("選択"));
    SSPanel1 = new QLabel(QStringLiteral("＊を選択してください。"), this);
    SSPanel1->setGeometry(0, 0, px(6450), px(360));
    SSCommand1 = new QPushButton(QStringLiteral("OK"), this);
    connect(SSCommand1, &QPushButton::clicked, this, &QDialog::accept);
    setFixedSize(px(6450), px(960));
}

void SelectForm::Form_Load()
{
    SelectIndex = 0;
    SSPanel1->setText(LabelComment);
    // The old buttons are children of the dialog and would stay visible under the new ones if not
    // deleted.
    qDeleteAll(SSOption1);
    SSOption1.clear();
    int extra = 0;
    for (int i = 0; i < OptionComments.size(); ++i) {
        auto* option = new QRadioButton(OptionComments[i], this);
        const int row = i / 2;
        // Two options share a row: index 4 is in row 2, at 150 by 1350 twips, or pixel 10, 90.
        option->setGeometry(px(i % 2 == 0 ? 150 : 2800), px(510 + row * 420), px(2000), px(315));
        connect(option, &QRadioButton::clicked, this, [this, i] { SelectIndex = i; });
        SSOption1 << option;
        // Ends as the last row's offset: five options give 840, making the form 1800 twips (120
        // pixels) high.
        extra = row * 420;
    }
    SSCommand1->setGeometry(px(5340), px(450 + extra), px(975), px(420));
    setFixedSize(px(6450), px(960 + extra));
}

int SelectForm::exec()
{
    Form_Load();
    return QDialog::exec();
}

} // namespace lm
