/*
 * Shows a question with radio buttons in two columns and keeps the index of the option clicked
 * last in SelectIndex. The caller sets LabelComment and OptionComments before exec, which rebuilds
 * the buttons each time.
 */
#include "lmstool/ui/SelectForm.h"

#include "controls/twips.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace lm
{

SelectForm::SelectForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SelectForm"));
    setWindowTitle(QStringLiteral("選択"));
    SSPanel1 = new QLabel(QStringLiteral("＊を選択してください。"), this);
    Twips_Place({{SSPanel1, 0, 0, 6450, 360}});
    SSCommand1 = new QPushButton(QStringLiteral("OK"), this);
    connect(SSCommand1, &QPushButton::clicked, this, &QDialog::accept);
    setFixedSize(Twips_ToPixels(6450), Twips_ToPixels(960));
}

void SelectForm::Form_Load()
{
    SelectIndex = 0;
    SSPanel1->setText(LabelComment);
    // The buttons of an earlier showing are deleted first, or they would stay under the new ones.
    qDeleteAll(SSOption1);
    SSOption1.clear();
    int extra = 0;
    for (int i = 0; i < OptionComments.size(); ++i) {
        auto* option = new QRadioButton(OptionComments[i], this);
        // Two options share a row: option 3 goes to row 1 at left 2800 and top 930, and the form
        // grows from 960 to 1380 twips.
        const int row = i / 2;
        Twips_Place({{option, i % 2 == 0 ? 150 : 2800, 510 + row * 420, 2000, 315}});
        // No button starts checked, so OK without a click leaves index 0.
        connect(option, &QRadioButton::clicked, this, [this, i] { SelectIndex = i; });
        SSOption1 << option;
        extra = row * 420;
    }
    Twips_Place({{SSCommand1, 5340, 450 + extra, 975, 420}});
    setFixedSize(Twips_ToPixels(6450), Twips_ToPixels(960 + extra));
}

int SelectForm::exec()
{
    Form_Load();
    return QDialog::exec();
}

} // namespace lm
