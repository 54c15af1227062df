/*
 * Asks the user to confirm a name and its code, then adds them to the code table. The caller sets
 * the public input fields and calls Run(), which fills the controls, presets the results to
 * "cancelled" and blocks until the dialog closes. take() checks the input, stores it through
 * CodeTable_AddName and sets the results only after that succeeded. The opener at the end wraps
 * the whole sequence in one function call.
 */
#include "lmstool/ui/NameRegistrationDialog.h"

#include "controls/spin_entry.h"

#include "base/messages.h"
#include "lmstool/maker_names.h"
#include "lmstool/ui/main_frame.h"
#include "platform/vb/vb.h"
#include "store/master_paths.h"
#include "vehicle/vehicle_names.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace lm
{

namespace
{

constexpr int HighestCode = 32767;
const QString kNameTitle = QStringLiteral("名称登録");

} // namespace

NameRegistrationDialog::NameRegistrationDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(kNameTitle);
    SourceLabel = new QLabel(this);
    KindLabel = new QLabel(this);
    NameEdit = new QLineEdit(this);
    CodeEdit = new QSpinBox(this);
    // setValue() clamps to this range too, so a proposed code above HighestCode would show as
    // HighestCode.
    CodeEdit->setRange(1, HighestCode);
    SpinEntry_SayRefusals(CodeEdit);
    CarDbCheck = new QCheckBox(QStringLiteral("車種データベースとして使用する"), this);
    OkButton = new QPushButton(QStringLiteral("登録"), this);
    CancelButton = new QPushButton(QStringLiteral("キャンセル"), this);
    // Push buttons in a dialog are auto-default unless told otherwise; with both off, Enter in the
    // name field does not press either of them.
    OkButton->setAutoDefault(false);
    CancelButton->setAutoDefault(false);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("種類"), KindLabel);
    form->addRow(QStringLiteral("名称"), NameEdit);
    form->addRow(QStringLiteral("コード"), CodeEdit);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SourceLabel);
    layout->addWidget(new QLabel(QStringLiteral("この名称はコード表に登録されていません｡"), this));
    layout->addLayout(form);
    layout->addWidget(CarDbCheck);
    layout->addStretch(1);
    layout->addLayout(buttons);

    connect(OkButton, &QPushButton::clicked, this, &NameRegistrationDialog::take);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// The input fields must be set before this call, as the controls are filled from them only here.
void NameRegistrationDialog::Run()
{
    SourceLabel->setText(LinkSystemName.isEmpty() ? QString() : QStringLiteral("読取元: ") + LinkSystemName);
    SourceLabel->setVisible(!LinkSystemName.isEmpty());
    KindLabel->setText(Kind);
    NameEdit->setText(Name);
    // A proposal of 0 or less becomes 1, the lowest code the box accepts.
    CodeEdit->setValue(std::max(1, CodeTable_NextFreeCode(Kind)));
    // Only a car name can name a database, so other kinds do not see the box.
    CarDbCheck->setVisible(Kind == carNameKind());
    CarDbCheck->setChecked(false);
    // Cancel changes none of the results, so these presets are what the caller then reads.
    Code = -1;
    DbFlag = 0;
    ResultName.clear();
    // As big as what it shows needs, within the main window.
    Dialog_FitContent(this, {FrameWidth, FrameHeight});
    exec();
}

void NameRegistrationDialog::refuse(const QString& text)
{
    Msg_Exclamation(text, kNameTitle, 0);
}

// Enters the name into the code table; the dialog stays open on a refusal so the user can correct it.
void NameRegistrationDialog::take()
{
    // A name made only of spaces becomes empty here and is refused below.
    const QString name = vb::Trim(NameEdit->text());
    if (name.isEmpty()) {
        refuse(QStringLiteral("名称を入力して下さい｡"));
        NameEdit->setFocus();
        return;
    }
    // The kind is tested again, so the hidden box has no say for other kinds.
    const bool carDb = Kind == carNameKind() && CarDbCheck->isChecked();
    // The name becomes a file name (車種\<name>.mdb) and an item of the ":"-separated list.
    if (carDb && !MasterName_IsSafe(name)) {
        refuse(QStringLiteral("この名称は車種データベースの名前に使用できません｡\r\n"
                              "｢/｣｢\\｣｢:｣｢..｣を含まない名称を入力して下さい｡"));
        NameEdit->setFocus();
        return;
    }
    // The table is changed last, after the checks on the name, so a name refused above leaves it
    // untouched. The returned text is the reason for a refusal; an empty one means the name was
    // added.
    const QString error = CodeTable_AddName(Kind, CodeEdit->value(), name);
    if (!error.isEmpty()) {
        refuse(error);
        CodeEdit->setFocus();
        return;
    }
    Code = CodeEdit->value();
    // The flag is -1 for yes and 0 for no, so callers must not test it against 1.
    DbFlag = carDb ? -1 : 0;
    ResultName = name;
    accept();
}

NameRegistrationOpener NameRegistrationDialog_Opener()
{
    // The function captures nothing and builds a new dialog for each request, so no input or
    // result carries over between registrations.
    return [](const NameRegistrationRequest& r) {
        // activeWindow() may be null, and the dialog then simply has no parent.
        NameRegistrationDialog dialog(QApplication::activeWindow());
        const FrameSize frame = MainFrame_Size();
        dialog.FrameWidth = frame.width;
        dialog.FrameHeight = frame.height;
        dialog.LinkSystemName = r.linkSystemName;
        dialog.Kind = r.kind;
        dialog.Name = r.name;
        dialog.Run();
        // The results are copied out before the dialog is destroyed at the end of the call.
        return NameRegistration{dialog.Code, dialog.DbFlag, dialog.ResultName};
    };
}

} // namespace lm
