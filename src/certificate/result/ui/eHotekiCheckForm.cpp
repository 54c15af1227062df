/*
 * Shows the result files in a list, a caption and a grid, and passes the user's actions to the
 * functions of result_check. A handler changes st_ through one of them and then calls showState,
 * which copies the state into the controls and lets the outcome end the screen. Form_Load reads
 * the folders and leaves the first filling to the event loop. Unloading archives the files applied
 * so far. Once closing_ is set, the click handlers do nothing.
 */
#include "certificate/result/ui/eHotekiCheckForm.h"

#include "base/files.h"
#include "controls/BrowseDialog.h"
#include "controls/CSComboBox.h"
#include "controls/ImText.h"
#include "lmstool/ui/form_dropdowns.h"
#include "lmstool/ui/screen_close.h"
#include "settings/paths.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace lm::certificate
{

// The grid's rows, read from the rows in memory.
class ResultRowsModel : public QAbstractTableModel
{
public:
    explicit ResultRowsModel(QObject* parent)
        : QAbstractTableModel(parent), captions_(ResultColumn_Captions())
    {
    }

    // The reset makes the view drop its indexes into the old rows, and with them the current cell;
    // showState sets that again afterwards.
    void setRows(const QVector<ResultCells>& rows)
    {
        beginResetModel();
        rows_ = rows;
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        // A table has no child rows, so a valid parent gets 0, as Qt's model rules ask.
        return parent.isValid() ? 0 : rows_.size();
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : kResultColumns;
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rows_.size())
            return {};
        return rows_[index.row()][size_t(index.column())];
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        if (orientation == Qt::Horizontal)
            return section >= 0 && section < captions_.size() ? captions_[section] : QVariant();
        // Row headers count from 1: section 0 shows 1.
        return section + 1;
    }

private:
    QStringList captions_;
    QVector<ResultCells> rows_;
};

namespace
{

// Returns the widget, so that creating, naming and storing it fit in one expression. Index 1 with
// "SSCommand1" gives "SSCommand1_1"; a negative index adds no suffix.
template <class W> W* namedCheck(W* w, const QString& name, int index = -1)
{
    w->setObjectName(index < 0 ? name : QStringLiteral("%1_%2").arg(name, QString::number(index)));
    return w;
}

} // namespace

eHotekiCheckForm::eHotekiCheckForm(BrowseDialogFactory folderDialogs)
    : Screen(ScreenId::eHotekiCheckForm), folderDialogs_(std::move(folderDialogs))
{
    setWindowTitle(QStringLiteral("電子保適結果確認"));
    build();
}

eHotekiCheckForm::~eHotekiCheckForm()
{
    // The child widgets are destroyed by the base class, after st_ and the other members are gone.
    // A signal sent during that time would run a handler on dead members, so the connections to
    // this form are cut here.
    closing_ = true;
    for (QWidget* w : findChildren<QWidget*>())
        disconnect(w, nullptr, this, nullptr);
}

void eHotekiCheckForm::build()
{
    auto* top = new QVBoxLayout(this);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(new QLabel(QStringLiteral("処理結果ファイル名称")));
    CSComboBox1 = namedCheck(new CSComboBox, QStringLiteral("CSComboBox1"));
    CSComboBox1->setMinimumWidth(320);
    fileRow->addWidget(CSComboBox1, 1);
    SSCheck1 =
        namedCheck(new QCheckBox(QStringLiteral("これまでの確認済みファイル")), QStringLiteral("SSCheck1"));
    fileRow->addWidget(SSCheck1);
    top->addLayout(fileRow);

    auto* folderRow = new QHBoxLayout;
    imText1 = namedCheck(new ImText, QStringLiteral("imText1"));
    // The text is output of st_.folder; the folder changes through the browse button or the check
    // box.
    imText1->setReadOnly(true);
    folderRow->addWidget(imText1, 1);
    SSCommand1[1] = namedCheck(new QPushButton(QStringLiteral("参照")), QStringLiteral("SSCommand1"), 1);
    // This tooltip is also the start of the folder dialog's prompt in SSCommand1_Click, so a new
    // wording changes both.
    SSCommand1[1]->setToolTip(QStringLiteral("ダウンロード用パス"));
    folderRow->addWidget(SSCommand1[1]);
    top->addLayout(folderRow);

    SSPanel1 = namedCheck(new QLabel(kResultHeaderDesign), QStringLiteral("SSPanel1"));
    SSPanel1->setFrameShape(QFrame::Panel);
    SSPanel1->setFrameShadow(QFrame::Sunken);
    top->addWidget(SSPanel1);

    TDBGrid1 = namedCheck(new QTableView, QStringLiteral("TDBGrid1"));
    // setModel does not take ownership; the grid as parent deletes the model.
    model_ = new ResultRowsModel(TDBGrid1);
    TDBGrid1->setModel(model_);
    TDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    TDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TDBGrid1->horizontalHeader()->setStretchLastSection(true);
    // A registration number is read whole on one line, never broken inside.
    TDBGrid1->setWordWrap(false);
    TDBGrid1->setMinimumSize(720, 300);
    top->addWidget(TDBGrid1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    SSCommand1[0] = namedCheck(new QPushButton(QStringLiteral(" 中断")), QStringLiteral("SSCommand1"), 0);
    SSCommand1[0]->setToolTip(QStringLiteral("電子保適結果確認処理を中断します。"));
    buttons->addWidget(SSCommand1[0]);
    top->addLayout(buttons);

    for (int i = 0; i < 2; ++i)
        connect(SSCommand1[size_t(i)], &QPushButton::clicked, this, [this, i] { SSCommand1_Click(i); });
    // clicked is sent for the user's clicks and not for setChecked, whereas currentIndexChanged
    // below also fires when code changes the box. This is why showState has to block the list's
    // signals.
    connect(SSCheck1, &QCheckBox::clicked, this, [this](bool on) { SSCheck1_Click(on ? 1 : 0); });
    connect(CSComboBox1, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int index) { CSComboBox1_Click(index); });
}

void eHotekiCheckForm::Form_Load()
{
    Form_LockDropDowns(this);
    SSCommand1[0]->setIcon(
        QIcon(QPixmap(Picture_Path(settings::paths().BmpDir, QStringLiteral("中断.gif")))));
    // Must be set before the timer runs, since fillOnView lists these folders.
    folders_ = ResultFolders_Current();
    // The list is filled once the screen is on view (the main window shows it after loading and fitting
    // it): a message of the filling stands over the screen, not over an empty main window.
    QTimer::singleShot(0, this, [this] {
        // The timer is dropped if the form is destroyed, but a form that is closing and still
        // exists would get it.
        if (!closing_)
            fillOnView();
    });
}

void eHotekiCheckForm::fillOnView()
{
    // Centred on the main window, a tenth of the spare height below its top, at its fitted size.
    placeInArea(10);
    // Opening already writes to the jobs: the first file of the result folder is selected and its
    // rows are applied.
    ResultCheck_Open(st_, folders_);
    filled_ = true;
    showState();
}

void eHotekiCheckForm::Form_Unload(int& cancel)
{
    (void)cancel;
    // Set before the archiving, so that no handler changes st_ while its files are moved. cancel
    // stays as it came: a file that cannot be moved does not hold the screen open.
    closing_ = true;
    ResultFiles_Archive(st_, folders_);
}

void eHotekiCheckForm::SSCommand1_Click(int index)
{
    if (closing_)
        return;
    if (index == 0) {
        Screen_Close(this);
        return;
    }
    // Done before the dialog opens, whatever is chosen there. It empties st_.applied, so
    // Form_Unload later moves just the files applied after this point, and listing the result
    // folder again no longer shows those moved.
    ResultFiles_Archive(st_, folders_);
    const QString chosen = Folder_Browse(SSCommand1[1]->toolTip() + QStringLiteral("を指定して下さい｡"), this,
                                         folders_.result, folderDialogs_);
    // After a refusal st_.folder holds the refused path, which imText1 then shows. The entries
    // still open, because ResultFile_Select builds paths from listFolder.
    ResultFolder_Choose(st_, folders_, chosen);
    showState();
}

void eHotekiCheckForm::SSCheck1_Click(int value)
{
    if (closing_)
        return;
    ResultArchived_Click(st_, folders_, value == 1);
    // The box can jump back: if it is cleared while the result folder holds no matching file,
    // ResultList_Fill switches to the archived files again and the tick returns here.
    showState();
}

void eHotekiCheckForm::CSComboBox1_Click(int index)
{
    if (closing_)
        return;
    // An index outside the list, such as -1, changes nothing. An entry shown before is read again
    // but not applied again.
    ResultFile_Select(st_, index);
    showState();
}

void eHotekiCheckForm::showState()
{
    {
        // Without the blocker, clear, addItems and setCurrentIndex would call CSComboBox1_Click,
        // which would select and perhaps apply a file from inside this refresh.
        const QSignalBlocker list(CSComboBox1);
        const QSignalBlocker box(SSCheck1);
        const QStringList entries = st_.entries();
        QStringList shown;
        for (int i = 0; i < CSComboBox1->count(); ++i)
            shown << CSComboBox1->itemText(i);
        // The list is rebuilt only when its texts differ, so picking an entry does not clear the
        // box inside its own signal.
        if (shown != entries) {
            CSComboBox1->clear();
            CSComboBox1->addItems(entries);
        }
        CSComboBox1->setCurrentIndex(st_.selected);
        SSCheck1->setChecked(st_.archivedShown);
    }
    imText1->setText(st_.folder);
    SSPanel1->setText(st_.caption);
    model_->setRows(st_.rows);
    TDBGrid1->resizeColumnsToContents();
    if (!st_.rows.isEmpty()) {
        TDBGrid1->setCurrentIndex(model_->index(0, 0));
        TDBGrid1->setFocus();
    }
    // Comes last because it may end the screen; the controls already show the final state by then.
    if (!closing_)
        applyOutcome(ResultCheck_Outcome(st_));
}

void eHotekiCheckForm::closeByOutcome()
{
    closing_ = true;
    // Closing waits for the event loop, so that the handler which called showState returns first.
    // closing_ makes clicks in between do nothing.
    QTimer::singleShot(0, this, [this] { Screen_Close(this); });
}

} // namespace lm::certificate
