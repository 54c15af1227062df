// The end of every reader of outside text: each kind of error a reading can meet below it comes back as
// the reader's fault with its text, never as an escaping error.
#include "store/input_boundary.h"

#include "platform/dao/dao_error.h"
#include "platform/vb/vb.h"
#include "store/job_db.h"
#include "store/write_check.h"
#include "support/qstring_printer.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace lm::test
{
namespace
{

TEST(InputBoundary, EveryErrorBelowAReadingBecomesItsFault)
{
    // WriteFailed carries just a result code, so the table named in its text comes from this
    // shared state. That is why the "a failed write" case expects Fインデックス.
    storeState().AccDbName = QStringLiteral("インデックス");
    storeState().AccTblName = QStringLiteral("Fインデックス");
    const struct {
        const char* name;
        std::function<void()> read;
        // Database results are offset by ErrBase, engine and runtime errors keep their own number,
        // and errors without one give 0.
        int number;
        // True for errors raised by the database layer, false for runtime, standard library and
        // unknown ones.
        bool store;
        QString text;
    } cases[] = {
        {"a subscript past the input", [] { throw vb::VbError(vb::ErrSubscriptOutOfRange); }, 9, false,
         QStringLiteral("実行時エラー '9': インデックスが有効範囲にありません｡")},
        {"a number beyond its type", [] { throw vb::VbError(vb::ErrOverflow); }, 6, false,
         QStringLiteral("実行時エラー '6': オーバーフローしました｡")},
        {"an accessor result raised",
         [] {
             // Names a table other than the one in the shared state, which proves that an error's
             // own names win.
             throw DbError::fromResult(DbTableError, QStringLiteral("各種データ"), QStringLiteral("F車両"));
         },
         ErrBase + DbTableError, true, QStringLiteral("ﾃｰﾌﾞﾙ[F車両]が開けません｡")},
        {"a failed write", [] { throw WriteFailed{DbLocked}; }, ErrBase + DbLocked, true,
         QStringLiteral("他の処理で[Fインデックス]が使用されているため開けません｡")},
        {"an engine error", [] { throw dao::DaoError(3022, QStringLiteral("重複しています")); }, 3022, true,
         QStringLiteral("重複しています")},
        {"a standard library error", [] { throw std::out_of_range("past the list"); }, 0, false,
         QStringLiteral("past the list")},
        {"anything else", [] { throw 42; }, 0, false, QStringLiteral("予期しないエラーが発生しました｡")},
    };
    for (const auto& c : cases) {
        const std::optional<InputFault> fault = Input_Read(c.read);
        // Must be an ASSERT: the lines below dereference the optional, which is undefined when it
        // is empty.
        ASSERT_TRUE(fault) << c.name;
        EXPECT_EQ(fault->number, c.number) << c.name;
        EXPECT_EQ(fault->store, c.store) << c.name;
        EXPECT_EQ(InputFault_Text(*fault), c.text) << c.name;
    }
    // An empty result alone would also fit a reader that was never called, so the flag proves that
    // it ran.
    bool ran = false;
    EXPECT_FALSE(Input_Read([&] { ran = true; }));
    EXPECT_TRUE(ran);
    // This state is global and the test has no fixture to reset it, so the names are cleared by
    // hand for later tests.
    storeState().AccDbName.clear();
    storeState().AccTblName.clear();
}

} // namespace
} // namespace lm::test
