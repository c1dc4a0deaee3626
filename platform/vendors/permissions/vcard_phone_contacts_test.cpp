// The desktop's address book: cards of every vCard version, folded and escaped lines, odd input.
#include "platform/vendors/permissions/vcard_phone_contacts.h"

#include "tests/support/await_task.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(VCardPhoneContacts, CardsOfEachVersionGiveNameAndNumbers)
{
    // The first card uses CRLF line ends and the others plain LF, and the last one writes its
    // property names in lower case. The fold before "Tan" has two spaces: the first marks the fold
    // and is removed, the second separates the words.
    const QByteArray text = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Alice\r\n  Tan\r\nTEL;TYPE=CELL,VOICE:+86 138-0013-8001\r\n"
                            "item1.TEL;TYPE=work:020 7946 0958\r\nEND:VCARD\r\n"
                            "BEGIN:VCARD\nVERSION:4.0\nN:Rossi;Maria;;;\nTEL;VALUE=uri;TYPE=\"home\":tel:+39-06-6988-0000\nEND:VCARD\n"
                            "BEGIN:VCARD\nVERSION:2.1\nFN:O\\, Brien\\; Jr.\nTEL;CELL:5550100\nEND:VCARD\n"
                            "junk between cards\n"
                            "begin:vcard\nfn:No Phone\nemail:x@example.org\nend:vcard\n";
    const QList<PhoneContact> book = parseVCards(text);
    // The size is asserted, not just expected, because the indexing below needs four cards.
    ASSERT_EQ(book.size(), 4);
    EXPECT_EQ(book[0].displayName, "Alice Tan") << "a folded line continues without its leading space";
    ASSERT_EQ(book[0].phones.size(), 2);
    EXPECT_EQ(book[0].phones[0].number, "+86 138-0013-8001");
    EXPECT_EQ(book[0].phones[0].label, "cell");
    EXPECT_EQ(book[0].phones[1].label, "work") << "a grouped property is still a phone";
    EXPECT_EQ(book[1].displayName, "Maria Rossi") << "without FN, given then family name";
    EXPECT_EQ(book[1].phones.first().number, "+39-06-6988-0000") << "the tel: scheme is dropped";
    EXPECT_EQ(book[1].phones.first().label, "home");
    EXPECT_EQ(book[2].displayName, "O, Brien; Jr.");
    // "TEL;CELL" has no "=", so this covers the bare parameter form.
    EXPECT_EQ(book[2].phones.first().label, "cell");
    EXPECT_TRUE(book[3].phones.isEmpty());
}

TEST(VCardPhoneContacts, BrokenInputGivesWhatCanBeReadOrAClearFailure)
{
    EXPECT_TRUE(parseVCards("").isEmpty());
    // Both lines are well formed but come before any BEGIN, so they are passed over.
    EXPECT_TRUE(parseVCards("TEL:123\nFN:outside a card\n").isEmpty());
    EXPECT_TRUE(parseVCards("BEGIN:VCARD\nFN:never ends\nTEL:123\n").isEmpty()) << "an unfinished card is dropped";
    // The length is given because the data holds a zero byte, at which a plain literal would be
    // cut short.
    EXPECT_TRUE(parseVCards(QByteArray("\xff\xfe\x00\x01", 4)).isEmpty());

    VCardPhoneContacts missing(QStringLiteral("/nonexistent/book.vcf"));
    try {
        // The exception thrown inside the coroutine surfaces at the await, so the next line is
        // reached only if no failure came.
        test_tasks::await(missing.getContacts());
        ADD_FAILURE() << "a missing file is a failure, not an empty book";
    } catch (const PlatformException& e) {
        EXPECT_EQ(e.code(), "unavailable");
    }

    QTemporaryDir dir;
    QFile file(dir.filePath("book.vcf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("BEGIN:VCARD\nFN:Ann\nTEL:12345\nEND:VCARD\n");
    // Closing flushes the buffered text, so the second file handle opened by getContacts sees the
    // whole card.
    file.close();
    VCardPhoneContacts present(file.fileName());
    const QList<PhoneContact> book = test_tasks::await(present.getContacts());
    ASSERT_EQ(book.size(), 1);
    EXPECT_EQ(book.first().displayName, "Ann");
}
