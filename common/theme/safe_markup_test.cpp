// The one sanitiser of markup: formatting stays, nothing that fetches, runs or links out survives.
#include "common/theme/safe_markup.h"

#include <gtest/gtest.h>

// Each row goes through the whole pass, and a failing row does not stop the others. The second
// loop feeds the expected outputs back in, which guards against escaping an entity twice.
TEST(SafeMarkup, KeepsFormattingAndDropsWhatFetchesRunsOrLinksOut)
{
    struct Case
    {
        const char* in;
        const char* styled;
    };
    // Rows pair a kept construct with its near miss. A tag on neither list leaves its text
    // ("name"), while one dropped with its content leaves nothing of it ("gone"). Both refused
    // links in the "xy" row keep their words. In the "unclosed" row the missing quote makes "<i"
    // plain text, while the open "<b>" is passed on without a closing tag.
    const Case cases[] = {
        {"<b>x</b><img src=\"http://127.0.0.1:9/x.png\">", "<b>x</b>"},
        {"<img src=\"http://127.0.0.1:9/x.png\"><b>x</b>", "<b>x</b>"},
        {"<IMG SRC=//host/x>name", "name"},
        {"<p onclick=\"x()\">A <b>coin</b></p><script>alert(1)</script><SCRIPT src=x></SCRIPT><style>p{}</style>"
         "<iframe src=\"http://x\"></iframe><a href=\"https://example.org\" onmouseover='y()'>site</a>",
         "<p>A <b>coin</b></p>site"},
        {"<font color=\"#00ADCB\" size='3' face=\"x\">a</font>", "<font color=\"#00ADCB\" size=\"3\">a</font>"},
        {"<font color=\"red;background:url(http://x)\">a</font>", "<font>a</font>"},
        {"<span style=\"color:#5F77FF; background-image:url(http://x/y.png); font-size:12pt\">a</span>",
         "<span style=\"color:#5F77FF; font-size:12pt\">a</span>"},
        {"<a href=\"terms\">Terms</a> &amp; <a href=\"privacy\">Privacy</a>", "<a href=\"terms\">Terms</a> &amp; <a href=\"privacy\">Privacy</a>"},
        {"<a href=\"ravuex://app.com/trade/spot\">go</a>", "<a href=\"ravuex://app.com/trade/spot\">go</a>"},
        {"<a href=\"javascript:alert(1)\">x</a><a href=\"file:///etc/passwd\">y</a>", "xy"},
        {"1 < 2 & 3 > 2 &lt;ok&gt;", "1 &lt; 2 &amp; 3 &gt; 2 &lt;ok&gt;"},
        {"<!-- <img src=x> -->after<br/>line", "after<br>line"},
        {"<b>unclosed <i attr=\"no end", "<b>unclosed &lt;i attr=\"no end"},
        {"<svg><image href=\"http://x\"/></svg>gone<object data=x>o</object>", "gone"},
        {"<ul type=\"disc\"><li>a</li></ul><h2>t</h2><del>d</del>", "<ul type=\"disc\"><li>a</li></ul><h2>t</h2><del>d</del>"},
        {"<link rel=stylesheet href=http://x><meta http-equiv=refresh><input value=x>text", "text"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SafeMarkup::styled(QString::fromUtf8(c.in)), QString::fromUtf8(c.styled)) << c.in;

    // Sanitising twice changes nothing more.
    for (const Case& c : cases)
        EXPECT_EQ(SafeMarkup::styled(QString::fromUtf8(c.styled)), QString::fromUtf8(c.styled)) << c.styled;
}

// Runs one text through both methods, so the differing results come from the link rule alone.
TEST(SafeMarkup, WebLinksAreKeptOnlyWhereThePageOpensThem)
{
    // Covers an address without a scheme, an https address with an escaped "&", a mail address and
    // a refused scheme. The "&amp;" has to come back exactly once, which checks that decoding and
    // escaping undo each other.
    const QString announcement = "see <a href=\"www.example.com/a\" style=\"color:#00ADCB; text-decoration:underline\">"
                                 "www.example.com/a</a> or <a href=\"https://x.org/?q=1&amp;r=2\">x</a>"
                                 " <a href=\"mailto:a@b.io\">mail</a> <a href=\"javascript:x()\">no</a>";
    EXPECT_EQ(SafeMarkup::withWebLinks(announcement),
              "see <a href=\"www.example.com/a\" style=\"color:#00ADCB; text-decoration:underline\">www.example.com/a</a>"
              " or <a href=\"https://x.org/?q=1&amp;r=2\">x</a> <a href=\"mailto:a@b.io\">mail</a> no");
    // In the app-only mode the four links go and their words remain, without a leftover "</a>".
    EXPECT_EQ(SafeMarkup::styled(announcement), "see www.example.com/a or x mail no");
    // Allowing web links must not allow web images.
    EXPECT_EQ(SafeMarkup::withWebLinks("<img src=\"https://x.org/p.png\">"), "");
}
