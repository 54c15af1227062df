/*
 * Turns one row of a code master into editable fields and passes the clerk's input to
 * MasterEditFlow_Ok. A caller fills the public members, calls Show, and afterwards reads Done,
 * ResultCode and NewCarNameList. The widgets are built once, while Show sets texts, limits and
 * read-only states afresh, so the same dialog can serve one operation after another. The dialog
 * accepts only when the flow's outcome closes it.
 */
#include "masters/ui/MasterEditDialog.h"

#include "controls/cp932_entry.h"
#include "lmstool/ui/box_entry.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace lm::masters
{

MasterEditDialog::MasterEditDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("MasterEditDialog"));
    auto* layout = new QVBoxLayout(this);
    heading = new QLabel(this);
    layout->addWidget(heading);
    auto* form = new QFormLayout;
    codeEdit = new QLineEdit(this);
    nameEdit = new QLineEdit(this);
    extraEdit = new QLineEdit(this);
    // The masters' names reach the CP932 files (exchange files, the e-JIBAI file, exports).
    for (QLineEdit* e : {codeEdit, nameEdit, extraEdit})
        Cp932Entry_Guard(e);
    extraLabel = new QLabel(this);
    form->addRow(QStringLiteral("コード"), codeEdit);
    form->addRow(QStringLiteral("名称"), nameEdit);
    form->addRow(extraLabel, extraEdit);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    // OK goes to ok() and not straight to accept(), so a refused entry can keep the dialog open.
    connect(buttons, &QDialogButtonBox::accepted, this, &MasterEditDialog::ok);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QString MasterEditDialog::extraColumn() const
{
    return MasterEdit_ExtraColumn(MasterNo);
}

void MasterEditDialog::Show(int style)
{
    // Results are reset before anything is shown, so after a cancel the caller finds Done false
    // and the car-name list it passed in.
    Done = false;
    ResultCode.clear();
    NewCarNameList = CarNameList;
    static const char* ops[] = {"追加", "変更", "削除"};
    const QString op = QString::fromUtf8(ops[qBound(0, Operation, 2)]);
    setWindowTitle(Title + QStringLiteral("マスター") + op);
    heading->setText(QStringLiteral("【 ") + Title + QStringLiteral(" 】 ") + op);
    codeEdit->setText(Operation == 0 ? QString() : Code);
    codeEdit->setReadOnly(Operation != 0); // a row keeps its code
    codeEdit->setMaxLength(CodeLength > 0 ? CodeLength : 32767);
    // A name that prints takes the head its items hold, a paste's cut said; a stored name longer than that
    // is shown whole and stands until the clerk changes it.
    delete nameEdit->validator();
    if (NameBox) {
        // A limit left by an earlier Show without NameBox would still cut the text, so it is
        // opened before the box rule applies.
        nameEdit->setMaxLength(32767);
        BoxEntry_TakeLine(nameEdit, *NameBox);
    } else {
        nameEdit->setMaxLength(NameLength > 0 ? NameLength : 32767);
        Cp932Entry_Guard(nameEdit);
    }
    nameEdit->setText(Operation == 0 ? QString() : Name);
    nameEdit->setReadOnly(Operation == 2);
    const QString extra = extraColumn();
    extraLabel->setVisible(!extra.isEmpty());
    extraEdit->setVisible(!extra.isEmpty());
    extraLabel->setText(extra);
    delete extraEdit->validator();
    if (ExtraBox)
        BoxEntry_TakeLine(extraEdit, *ExtraBox);
    else
        Cp932Entry_Guard(extraEdit);
    // Master 6 shows Address in the extra field, the others ExtraCode.
    extraEdit->setText(Operation == 0 ? QString() : (MasterNo == 6 ? Address : ExtraCode));
    extraEdit->setReadOnly(Operation == 2);
    // A ParentWidth of 12000 gives 533; 18000 gives 800, which is capped at 640. Zero leaves the
    // width alone.
    if (ParentWidth > 0)
        resize(qMin(ParentWidth * 2 / 3 / 15, 640), height());
    // With a style other than 1 this returns at once, before the results are settled.
    if (style == 1)
        exec();
    else
        show();
}

void MasterEditDialog::Close()
{
    hide();
}

void MasterEditDialog::ok()
{
    MasterEditRequest r;
    r.MasterNo = MasterNo;
    r.DatabaseFile = DatabaseFile;
    r.TableName = TableName;
    r.CodeLength = CodeLength;
    r.CodeFormat = CodeFormat;
    r.CodeMaxValue = CodeMaxValue;
    r.NameLength = NameLength;
    r.NameBox = NameBox;
    r.ExtraBox = ExtraBox;
    r.Operation = Operation;
    // Name, Address and ExtraCode go as the caller gave them; the typed texts travel separately in
    // the second argument.
    r.Name = Name;
    r.Address = Address;
    r.ExtraCode = ExtraCode;
    r.CarNameList = CarNameList;
    r.Stored = Stored;
    const MasterEditOk result =
        MasterEditFlow_Ok(r, {codeEdit->text(), nameEdit->text(), extraEdit->text()}, windowTitle());
    if (!result.outcome.closes())
        return;
    // The results must be in place before accept(), which ends exec() and lets the caller read
    // them.
    Done = true;
    ResultCode = result.ResultCode;
    NewCarNameList = result.NewCarNameList;
    accept();
}

} // namespace lm::masters
