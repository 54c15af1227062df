#include "setup/prtini_paper.h"

#include "base/messages.h"
#include "platform/env/prompter.h"

#include "settings/prtinit_settings.h"
#include "setup/sysini_basic.h"

namespace lm::setup
{

QList<PaperRow> PaperRows_Fill(settings::PaperSizeTable& table, const QList<printer::PrinterPaper>& papers,
                               bool resolveAll)
{
    QList<PaperRow> rows;
    for (int i = 0; i < settings::kPaperDocCount; ++i) {
        settings::PaperSizeRec& r = table[size_t(i)];
        if (r.Hidden)
            continue;
        if (resolveAll || r.Code == 0)
            PaperRec_Resolve(r, papers);
        rows.push_back({i, r.DocName, r.Code, r.Orientation, double(r.Width), double(r.Height)});
    }
    return rows;
}

void PaperChoice_Apply(settings::PaperSizeRec& r, const printer::PrinterPaper& paper)
{
    r.FormName = paper.name;
    r.Code = paper.number;
    if (paper.number == 256)
        return;
    struct Size {
        const char* name;
        float w, h;
    };
    static const Size sizes[] = {
        {"A3", 297, 420}, {"A4", 210, 297}, {"A5", 148, 210}, {"B4", 257, 364}, {"B5", 182, 257}};
    float w = r.Width, h = r.Height;
    for (const Size& s : sizes)
        if (paper.name.contains(QLatin1String(s.name))) {
            w = s.w;
            h = s.h;
            break;
        }
    if (paper.name.contains(u'横'))
        std::swap(w, h);
    r.Width = w;
    r.Height = h;
}

QString PaperSize_Refusal(const QString& typed)
{
    bool ok = false;
    const double v = typed.trimmed().toDouble(&ok);
    if (ok && v >= kPaperMinMm && v <= kPaperMaxMm)
        return QString();
    return QStringLiteral("用紙の幅と長さは%1～%2㎜の範囲で入力して下さい｡")
        .arg(kPaperMinMm, 0, 'f', 1)
        .arg(kPaperMaxMm, 0, 'f', 1);
}

QList<ini::ProfileKey> Paper_Keys(const QString& printerName)
{
    namespace k = settings::prtinit;
    QList<ini::ProfileKey> keys;
    const std::pair<QString, const settings::PaperSizeTable*> sections[] = {
        {k::kPaper, &settings::paperSizeTbl()}, {k::kPaperPreview, &settings::paperSizeTblPv()}};
    for (const auto& [section, table] : sections) {
        // Which printer the sizes below were set with: written with them (its absence reads "NotFound").
        keys.push_back({section, k::kPrinterNameKey, printerName, {}, true});
        for (const settings::PaperSizeRec& r : *table)
            keys.push_back({section, r.DocName, settings::PaperEntry_Text(r)});
    }
    return keys;
}

QString PaperPrinter_Mismatch(const QString& printerName, const QString& paperPrinter)
{
    if (paperPrinter == printerName)
        return QString();
    return QStringLiteral("現在設定されているﾌﾟﾘﾝﾀ（") + printerName +
           QStringLiteral("）と\r\n用紙ｻｲｽﾞを設定した時のﾌﾟﾘﾝﾀ（") + paperPrinter +
           QStringLiteral("）が異なります。\r\n現在設定されているﾌﾟﾘﾝﾀで用紙ｻｲｽﾞを設定し直して下さい。");
}

QString PaperPrinter_A3Warning(const QString& paperPrinter)
{
    if (!paperPrinter.contains(QStringLiteral("PR201")))
        return QString();
    return paperPrinter + QStringLiteral(" はA3サイズ帳票をサポートしていない可能性があります｡\r\n"
                                         "必ず指定整備記録簿などA3サイズ帳票の設定内容を確認して下さい｡");
}

void PaperFlow_Opened(const QString& printerName, const QString& paperPrinter)
{
    const QString mismatch = PaperPrinter_Mismatch(printerName, paperPrinter);
    if (!mismatch.isEmpty())
        Msg_Critical(mismatch, kPaperTitle);
}

bool PaperFlow_SizeTyped(settings::PaperSizeRec& r, int column, const QString& typed)
{
    if (const QString refusal = PaperSize_Refusal(typed); !refusal.isEmpty()) {
        Msg_Exclamation(refusal, kPaperTitle);
        return false;
    }
    (column == 4 ? r.Width : r.Height) = typed.trimmed().toFloat();
    return true;
}

bool PaperFlow_Reset(const std::function<void()>& show)
{
    int buttons = 256;
    if (Msg_Question(QStringLiteral("用紙サイズ設定を初期化してよろしいですか？\r\n"
                                    "カスタマイズした用紙サイズも設定プリンター規定値になります｡"),
                     kPaperResetTitle, buttons) != AnsYes)
        return false;
    settings::LoadReport report;
    settings::PaperSize_Set(1, false, report);
    settings::PaperSize_Set(1, true, report);
    show();
    const QString warning = PaperPrinter_A3Warning(settings::prtIni().PaperPrinterName);
    if (!warning.isEmpty())
        Msg_Exclamation(warning, kPaperResetTitle);
    return true;
}

} // namespace lm::setup
