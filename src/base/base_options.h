#pragma once
// Settings that the shared helpers of this layer depend on. The layer sits below the settings loaders,
// so the loaders fill this struct when they read the files; until then the defaults hold.

namespace lm
{

struct BaseOptions {
    int BrakeNDecimals = 0; // MESINIT.ini [ﾌﾞﾚｰｷ] N単位小数点以下有効桁: 1 shows N values with 3 decimals
    int EraPrintMode = 0; // PRTINIT.ini [印字条件1] 元号印字方式: 0 era letter, otherwise era name
    int HotekiEraPrintMode = 0; // PRTINIT.ini [印字条件2] 保適元号印字方式: the same for the certificate

    void reset() { *this = BaseOptions{}; }
};

BaseOptions& baseOptions();

} // namespace lm
