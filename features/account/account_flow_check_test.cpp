// A two-factor check answers for the typed account only: a masked name by its visible parts, its
// hidden runs holding only what an account can.
#include "features/account/controller/account_flow.h"
#include "features/account/models/fa_models.h"

#include <gtest/gtest.h>

TEST(AccountFlowCheckTest, AMaskedNameIsComparedByItsVisibleParts)
{
    struct Case
    {
        const char* named;
        const char* typed;
        bool isFor;
    };
    for (const Case& c : {Case{"demo@ravu.test", " Demo@Ravu.test ", true}, Case{"other@ravu.test", "demo@ravu.test", false},
                          Case{"d***@ravu.test", "demo@ravu.test", true}, Case{"d***@ravu.test", "nobody@ravu.test", false},
                          Case{"d***@ravu.test", "d@ravu.test", false}, Case{"d***@ravu.test", "demo@ravu.test.evil", false},
                          Case{"138****78", "13812345678", true}, Case{"138****78", "13912345678", false},
                          Case{"de**@r***.test", "demo@ravu.test", true}, Case{"***", "demo@ravu.test", false},
                          Case{"", "demo@ravu.test", false},
                          // Masks that name nobody: only punctuation or a single character shows.
                          Case{"***@***", "demo@ravu.test", false}, Case{"*@*.*", "demo@ravu.test", false},
                          Case{"***.***", "demo.x", false}, Case{"a*", "anyone", false}, Case{"*-*", "a-b", false},
                          Case{"d*@*.*", "demo@ravu.test", false},
                          // A hidden run never spans a space or an "@": one account only.
                          Case{"a***@ravu.test", "a@evil.test x@ravu.test", false},
                          Case{"a***@ravu.test", "a@evil.test@ravu.test", false},
                          Case{"a***@ravu.test", "ab cd@ravu.test", false},
                          Case{"138****78", "138 1234 78", false}, Case{"de***", "demo@ravu.test", false},
                          // Nor a space outside ASCII, or an invisible one.
                          Case{"a***@ravu.test", "ab\u00A0cd@ravu.test", false},
                          Case{"a***@ravu.test", "ab\u2003cd@ravu.test", false},
                          Case{"a***@ravu.test", "ab\u3000cd@ravu.test", false},
                          Case{"a***@ravu.test", "ab\u200Bcd@ravu.test", false},
                          // Nor a control, combining or blank-drawn character, or an "@" look-alike.
                          Case{"a***@ravu.test", "ab\x07" "cd@ravu.test", false},
                          Case{"a***@ravu.test", "ab\x7F" "cd@ravu.test", false},
                          Case{"a***@ravu.test", "ab\u0301cd@ravu.test", false},
                          Case{"a***@ravu.test", "ab\uFE0Fcd@ravu.test", false},
                          Case{"a***@ravu.test", "ab\u20DDcd@ravu.test", false},
                          Case{"a***@ravu.test", "ab\u3164cd@ravu.test", false},
                          Case{"a***@ravu.test", "ab\u2800cd@ravu.test", false},
                          Case{"a***@ravu.test", "ab\uFFFCcd@ravu.test", false},
                          Case{"a***@ravu.test", "ab\uFF20evil.test@ravu.test", false},
                          // A hidden run holds only what an account can: no spacing mark, unassigned
                          // (default-ignorable too) or private-use code point, noncharacter, or a
                          // symbol drawn as nothing.
                          Case{"a***@ravu.test", "ab\u0903cd@ravu.test", false},
                          Case{"a***@ravu.test", "ab\u0378cd@ravu.test", false},
                          Case{"a***@ravu.test", "ab\U000E0080cd@ravu.test", false},
                          Case{"a***@ravu.test", "ab\uE000cd@ravu.test", false},
                          Case{"a***@ravu.test", "ab\uFDD0cd@ravu.test", false},
                          Case{"a***@ravu.test", "ab\U0001FFFEcd@ravu.test", false},
                          Case{"a***@ravu.test", "ab\U0001D159cd@ravu.test", false},
                          Case{"138****78", "138\U0001D159\U0001D15912378", false},
                          // Its own letters (any script), digits and punctuation it does.
                          Case{"a***@ravu.test", "a.b-c_d+e'f@ravu.test", true},
                          Case{"a***@ravu.test", "andr\u00E9@ravu.test", true},
                          Case{"a***@ravu.test", "a\u674E\u56DB@ravu.test", true},
                          // Case counts for ASCII letters only: the Kelvin sign is no "k", the long s no "s".
                          Case{"k***@ravu.test", "\u212Aate@ravu.test", false},
                          Case{"kate@ravu.test", "\u212Aate@ravu.test", false},
                          Case{"s***@ravu.test", "\u017Fam@ravu.test", false},
                          Case{"k***@ravu.test", "Kate@Ravu.TEST", true},
                          Case{"a***@ravu.test", "alice@ravu.test", true}, Case{"ab*", "abc", true}}) {
        FaCheckItemResp check;
        check.accountName = QString::fromUtf8(c.named);
        EXPECT_EQ(account_flow::checkIsFor(check, QString::fromUtf8(c.typed)), c.isFor) << c.named << " / " << c.typed;
    }
}
