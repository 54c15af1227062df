#pragma once
// 印字環境-継続検査関連 as plain values: the OCR forms' texts and where they are printed, the workshop code,
// each vehicle class's chassis, city and number rules, the certificate-instruction defaults, the power of
// attorney and the application request; the fill from memory, the rules, and the keys 登録 writes.

#include "platform/ini/ini_file.h"

#include <QString>
#include <array>

namespace lm::setup
{

// One vehicle class's OCR settings as the controls hold them (codes as text).
struct OcrClassValues {
    std::array<QString, 7> combo; // 様式, 桁数, 車台フォーム, 中様式, 中車台フォーム, 市区郡, 登録
    QString font, office;
    QString chassisMode, digitsOnly, newChassisMode;
    bool digitsOnlyEnabled = true;
};

struct PrtOcrSnapshot {
    QString companyText, examineeName, examineeAddr; // multi-line, CR LF
    QString workshopA, workshopB;                    // 2 and 5 characters
    std::array<QString, 14> textUse;                 // 0-6 remarks, 7-13 examinee, per form
    std::array<bool, 14> textUseEnabled{};
    std::array<OcrClassValues, 2> cls; // 0 registered, 1 light
    QString light2019;
    std::array<QString, 9> certDefault;
    QString proxyUse, requestUse, proxyLayout, requestLayout;
    QString agentName, agentAddr;
    std::array<double, 6> pos5{};  // FormPos 0-5
    std::array<double, 8> pos14{}; // FormPos 48-55
    std::array<double, 4> pos13{}; // FormPos 44-47
};

PrtOcrSnapshot PrtOcr_Fill();
// Element 0 of a class's chassis options changed: "無加工" (2) clears and locks "数字のみ".
void PrtOcr_ChassisRule(PrtOcrSnapshot& s, int cls);
// An offset of the power of attorney changed: while the request is not used, its offsets follow.
void PrtOcr_ProxyOffset(PrtOcrSnapshot& s, int index);
// 整備工場コード as stored: "[" + 2 characters + "-" + 5 characters + "]", each part padded with blanks.
QString WorkshopCode_Text(const QString& a, const QString& b);
// The certificate-instruction codes a box takes: the words of its legend. `text` with every character
// that is not one of them removed (typed or pasted alike).
QString CertCode_Filter(const QString& legend, const QString& text);
// What a certificate-instruction box says when it refuses a character: the codes of its legend.
QString CertCode_Refusal(const QString& legend);
// The legend of certificate-instruction box i (0-8), one code a line.
QString CertCode_Legend(int i);

QList<ini::ProfileKey> PrtOcr_Keys(const PrtOcrSnapshot& s);

inline const QString kPrtOcrTitle = QStringLiteral("印字環境-継続検査関連");

} // namespace lm::setup
