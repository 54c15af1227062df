/*
 * Edits the paper size of each document directly in the settings table held in memory. fill()
 * turns that table into rows, showRows() draws them as cells and combo boxes, and
 * TDBGrid1_Change() carries a committed cell through the row's index back into the table. A second
 * grid shows the preview table in the same columns without editing. Since the table changes before
 * anything is registered, registerAll() writes it as it stands and cancel() has to read the stored
 * values again. showing_ separates cells the screen writes from cells the clerk edits.
 */
#include "setup/ui/PrtIniForm2.h"

#include "base/files.h"
#include "base/messages.h"
#include "controls/CSComboBox.h"
#include "print/layout_file.h"
#include "settings/ini_reader.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_settings.h"
#include "setup/prtini_common.h"
#include "setup/ui/setup_widgets.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lm::setup
{

namespace
{

QString mm(double v)
{
    return QString::number(v, 'f', 1);
}

} // namespace

PrtIniForm2::PrtIniForm2() : PrtIniFrame(ScreenId::PrtIniForm2, QStringLiteral("印字環境-用紙ｻｲｽﾞ設定"), 10)
{
    setCommandTips(QStringLiteral("全ての印字位置・用紙サイズデータを登録します。"),
                   QStringLiteral("印字位置・用紙サイズ登録処理を中断します。"));
    addCommand(QStringLiteral("初期値"), QString());
    auto* top = new QHBoxLayout;
    auto* printer = new QGroupBox(QStringLiteral("設定プリンター名"), this);
    printer->setObjectName(QStringLiteral("SSFrame1_0"));
    Label1 = new QLabel(printer);
    Label1->setObjectName(QStringLiteral("Label1"));
    (new QHBoxLayout(printer))->addWidget(Label1);
    top->addWidget(printer);
    auto* info = new QLabel(this);
    info->setObjectName(QStringLiteral("Picture1"));
    info->setPixmap(QPixmap(Picture_Path(settings::paths().BmpDir, QStringLiteral("情報.gif"))));
    top->addWidget(info);
    imText1 = new QPlainTextEdit(this);
    imText1->setObjectName(QStringLiteral("imText1"));
    imText1->setReadOnly(true);
    leaveUnwatched(imText1);
    imText1->setMaximumHeight(48);
    top->addWidget(imText1, 1);
    body->insertLayout(0, top);
    // The two columns without a caption are hidden below. Column 6 carries the record's index in
    // the paper table; column 2 gets no content, but it has to stay, because the handlers address
    // columns by number.
    const char16_t* headers[7] = {u"帳票名", u"用紙ｻｲｽﾞ", u"", u"挿入方向", u"幅 ㎜", u"長さ ㎜", u""};
    for (int t = 0; t < 2; ++t) {
        QVBoxLayout* page = addTab(t == 0 ? QStringLiteral("印字") : QStringLiteral("プレビュー"));
        auto* frame = new QGroupBox(QStringLiteral("用紙サイズ"), this);
        frame->setObjectName(QStringLiteral("SSFrame1_%1").arg(1 + t));
        auto* grid = new QTableWidget(0, 7, frame);
        grid->setObjectName(t == 0 ? QStringLiteral("TDBGrid1") : QStringLiteral("TDBGrid2"));
        QStringList h;
        for (const char16_t* c : headers)
            h << QString::fromUtf16(c);
        grid->setHorizontalHeaderLabels(h);
        grid->setColumnHidden(2, true);
        grid->setColumnHidden(6, true);
        grid->verticalHeader()->hide();
        grid->setMinimumSize(720, 420);
        (new QVBoxLayout(frame))->addWidget(grid);
        page->addWidget(frame);
        (t == 0 ? TDBGrid1 : TDBGrid2) = grid;
    }
    TDBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // cellChanged also fires when the program sets an item or its text, so showing_ must be up
    // around every such write. The combo boxes in columns 1 and 3 are cell widgets, not items, and
    // report through their own signal.
    connect(TDBGrid1, &QTableWidget::cellChanged, this, [this](int row, int column) {
        if (!showing_)
            TDBGrid1_Change(row, column);
    });
}

void PrtIniForm2::showRows(QTableWidget* grid, const QList<PaperRow>& rows, bool editable)
{
    showing_ = true;
    // Going down to zero rows first removes the old items and combo boxes, so no earlier
    // connection with its captured row number survives a refill.
    grid->setRowCount(0);
    grid->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const PaperRow& p = rows[r];
        auto* name = new QTableWidgetItem(p.DocName);
        name->setFlags(name->flags() & ~Qt::ItemIsEditable);
        grid->setItem(r, 0, name);
        grid->setItem(r, 4, new QTableWidgetItem(mm(p.Width)));
        grid->setItem(r, 5, new QTableWidgetItem(mm(p.Height)));
        grid->setItem(r, 6, new QTableWidgetItem(QString::number(p.index)));
        auto* paper = codeCombo(grid, QStringLiteral("paper"), r);
        for (const printer::PrinterPaper& pp : st_.papers)
            paper->addEntry(QString::number(pp.number) + u';' + pp.name);
        paper->setCodeValue(QString::number(p.Code));
        if (paper->currentIndex() < 0)
            paper->setCurrentIndex(-1);
        auto* direction = codeCombo(grid, QStringLiteral("direction"), r);
        direction->addEntries({QStringLiteral("1;横"), QStringLiteral("2;縦")});
        direction->setCodeValue(QString::number(p.Orientation));
        paper->setEnabled(editable);
        direction->setEnabled(editable);
        grid->setCellWidget(r, 1, paper);
        grid->setCellWidget(r, 3, direction);
        // Connected only after both combos show their stored values: these handlers do not look at
        // showing_, so an earlier connection would take the filling for an edit.
        if (editable) {
            connect(paper, &CSComboBox::Change, this, [this, r] { TDBGrid1_Change(r, 1); });
            connect(direction, &CSComboBox::Change, this, [this, r] { TDBGrid1_Change(r, 3); });
        }
    }
    grid->resizeColumnsToContents();
    showing_ = false;
}

void PrtIniForm2::fill()
{
    // The printer a print would go to: the configured one, the PDF writer on a machine without queues.
    const QString printerName = st_.printerName = PrintSettings_Printer();
    const std::optional<QList<printer::PrinterPaper>> papers = PrintSettings_Papers(printerName);
    // Called while the first activation still runs, so st_.tabShown stays false. The call that
    // follows the fill therefore leaves Label1 alone and sets the flag; from the next tab switch
    // on, the label shows the printer of the table in view.
    afterTabSwitch(0);
    if (papers) {
        // Stored before any rows are built: showRows() fills its paper lists from st_.papers.
        st_.papers = *papers;
        Label1->setText(printerName);
        st_.rows = PaperRows_Fill(settings::paperSizeTbl(), st_.papers, false);
        showRows(TDBGrid1, st_.rows, true);
        showRows(TDBGrid2, PaperRows_Fill(settings::paperSizeTblPv(), st_.papers, false), false);
    } else {
        Label1->setText(QStringLiteral("ﾌﾟﾘﾝﾀの種類未設定 もしくは ﾌﾟﾘﾝﾀﾄﾞﾗｲﾊﾞ未存在"));
        // st_.rows stays empty on this path, and TDBGrid1_Change() turns away any row outside it.
        TDBGrid1->setEnabled(false);
        TDBGrid2->setEnabled(false);
    }
    // Sizes registered for another printer are told at every opening until they are registered again.
    PaperFlow_Opened(settings::printerNameInUse(), settings::prtIni().PaperPrinterName);
}

void PrtIniForm2::afterTabSwitch(int tab)
{
    if (!SSCommand1[2])
        return;
    SSCommand1[2]->setVisible(tab == 0);
    const settings::PrtIniSettings& p = settings::prtIni();
    // The first activation shows the printer found; the tabs then show the printer each table was set for.
    if (st_.tabShown)
        Label1->setText(tab == 0 ? p.PaperPrinterName : p.PaperPrinterNamePv);
    st_.tabShown = !firstActivation();
    imText1->setPlainText(
        tab == 0 ? QStringLiteral("画面右上の初期値ボタンで設定プリンターの規定値になります｡\n"
                                  "右端や下端が印字しきれない時は用紙サイズを変更して下さい｡")
                 : QStringLiteral("表示されているのはプレビュー用の初期値なので変更できません｡"));
}

bool PrtIniForm2::hasUnsavedEntries() const
{
    return PrtIniFrame::hasUnsavedEntries() || (st_.sizesEdited && !firstActivation());
}

void PrtIniForm2::TDBGrid1_Change(int row, int column)
{
    if (row < 0 || row >= st_.rows.size())
        return;
    if (!firstActivation())
        st_.sizesEdited = true;
    // A reference into the settings table, not a copy: what is assigned below is at once the value
    // in memory that a registration would write.
    settings::PaperSizeRec& r = settings::paperSizeTbl()[size_t(st_.rows[row].index)];
    if (column == 1) {
        auto* paper = qobject_cast<CSComboBox*>(TDBGrid1->cellWidget(row, 1));
        // Without a chosen paper there is no code to apply, so the record and its sizes stay as
        // they are.
        if (!paper || paper->currentIndex() < 0)
            return;
        PaperChoice_Apply(r, {paper->codeValue().toInt(), paper->value(1)});
        // The paper brings its own width and length into the record. Without the flag, each
        // setText() would enter this method again as if the size had been typed.
        showing_ = true;
        TDBGrid1->item(row, 4)->setText(mm(r.Width));
        TDBGrid1->item(row, 5)->setText(mm(r.Height));
        showing_ = false;
    } else if (column == 3) {
        auto* direction = qobject_cast<CSComboBox*>(TDBGrid1->cellWidget(row, 3));
        r.Orientation = direction->codeValue().toInt();
    } else if (column == 4 || column == 5) {
        // A size no printer takes (-5, 0, 99999 mm) is refused; the cell shows the size it had.
        const QString typed = TDBGrid1->item(row, column)->text();
        PaperFlow_SizeTyped(r, column, typed);
        showing_ = true;
        // The cell is rewritten from the record after an accepted size too, which brings it into
        // the one-decimal form: a typed 148 reads 148.0.
        TDBGrid1->item(row, column)->setText(mm(column == 4 ? r.Width : r.Height));
        showing_ = false;
    }
    // The row is rebuilt from the record, so state() agrees with the table. Only the index is
    // carried over, being the row's one link to its record.
    st_.rows[row] = {st_.rows[row].index, r.DocName,       r.Code,
                     r.Orientation,       double(r.Width), double(r.Height)};
}

void PrtIniForm2::SSCommand1_Click(int index)
{
    // The frame handles 0 and 1 and ignores a click until the first activation is over; only the
    // third button is this screen's own.
    if (index != 2 || firstActivation()) {
        PrtIniFrame::SSCommand1_Click(index);
        return;
    }
    PaperFlow_Reset([this] {
        st_.rows = PaperRows_Fill(settings::paperSizeTbl(), st_.papers, true);
        // Set by hand, because showRows() keeps the refill from being seen as an edit. Without it,
        // 中断 could drop the reset sizes unasked.
        st_.sizesEdited = true;
        showRows(TDBGrid1, st_.rows, true);
        showRows(TDBGrid2, PaperRows_Fill(settings::paperSizeTblPv(), st_.papers, false), false);
    });
}

QList<ini::ProfileKey> PrtIniForm2::shownKeys()
{
    // Taken by the frame right after fill() as the baseline. registerAll() builds its keys with
    // the same call, so the two sets can be compared key by key.
    return Paper_Keys(settings::printerNameInUse());
}

ScreenOutcome<> PrtIniForm2::registerAll()
{
    const ScreenOutcome<> out = ScreenOutcome<>::closeWhen(
        PrtIni_WriteAndReload(Paper_Keys(settings::printerNameInUse()), windowTitle(), &opened()));
    // Cleared only when the write went through. After a refused one the edits still count as
    // unsaved, and 中断 goes on asking about them.
    if (out.closes())
        st_.sizesEdited = false;
    return out;
}

void PrtIniForm2::cancel()
{
    // The grid edited the tables in memory: the file's values come back.
    settings::PrtIni_Read(print::Layout_AddMissingItems);
}

} // namespace lm::setup
