/*
 * Drives QuotesNotifier against a scripted HTTP server and a preference fake, then compares the
 * state it shows, the text it stores and the requests it sent. A typical case builds a Fixture,
 * seeds the kept quotes, queues the server's replies, waits for a fetch and checks all three
 * sides. Replies are queued before the fetch that is to receive them. The fake's record of writes
 * and the server's record of requests grow over a case, so each case starts from a fresh platform.
 * Rows come from the _data functions; a few cases at the end test the state's index handling and
 * the service address without any server traffic.
 */
#include "bounded_wait.h"
#include "pending_writes.h"
#include "preferences.h"
#include "quotes_provider.h"
#include "test_platform.h"

#include <QCoro/QCoroTask>
#include <QSignalSpy>
#include <QSslSocket>
#include <QTest>

using namespace std::chrono_literals;
using Delivery = ScriptedHttpServer::Delivery;

namespace {

// Tests compare this with "\r\n" appended, so a further parameter after lang=en or another path
// fails them, not just a wrong beginning.
const QByteArray requestLine = "GET /api/1.0/?method=getQuote&format=json&lang=en HTTP/1.1";
// storesTheExactText spells this key out in its expected write, so a change here has to be made
// there too.
const QString quotesKey = QStringLiteral("vantel-quotes");

// "text|author" per kept quote, newest first.
QStringList shown(const QuoteList& quotes) {
    QStringList out;
    for (const QuotePtr& quote : quotes)
        out << quote->text + u'|' + quote->author;
    return out;
}

// Each quote gets the author "A", which is why expected lists built with this helper and shown()
// end in "|A".
QuoteList quotes(const QStringList& texts) {
    QuoteList list;
    for (const QString& text : texts)
        list.append(std::make_shared<const Quote>(Quote{text, QStringLiteral("A")}));
    return list;
}

// Number 1 comes first and so counts as the newest: numbered(3) is Quote 1, Quote 2, Quote 3, with
// Quote 3 the oldest. A count of 0 gives an empty list.
QStringList numbered(int count) {
    QStringList texts;
    for (int i = 1; i <= count; ++i)
        texts << QStringLiteral("Quote %1").arg(i);
    return texts;
}

// A store of its own on the platform's preference fake, asking the platform's local server.
struct Fixture {
    // Has to stay declared before the store: members are built in this order and destroyed in
    // reverse, and the store is built from this platform's scope and server address.
    TestPlatform platform;
    QuotesNotifier store;

    explicit Fixture(std::chrono::milliseconds timeLimit = QuotesNotifier::defaultTimeLimit)
        : store(platform.scope.read(pendingWritesProvider), platform.quotesService.url(), timeLimit) {}
    // A store asking another server.
    explicit Fixture(const QUrl& service)
        : store(platform.scope.read(pendingWritesProvider), service) {}

    // Starts from these kept quotes (authors "A"), with no writes recorded yet.
    void keep(const QStringList& texts) {
        // Goes straight into the fake's values instead of through the store, so tests can
        // afterwards compare the recorded writes with exactly what the fetch caused.
        platform.preferences.values.insert(quotesKey, Quote::listToJson(quotes(texts)));
        waitBounded(store.load());
        // Also demands that loading does not shorten a long list: 23 stored quotes must count as
        // 23. A failure here marks the test as failed but returns only from keep(), so the calling
        // test runs on.
        QCOMPARE(store.count(), int(texts.size()));
    }

    // Decodes what lies in the preferences at this moment, independently of the store's own state,
    // so a quote that is shown but not saved is noticed.
    QStringList stored() const {
        return shown(Quote::listFromJson(platform.preferences.values.value(quotesKey)));
    }
};

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data supplies the rows
// for the slot of the same name, which then runs once per row. A new pair must keep that naming.
class TestQuotesProvider : public QObject {
    Q_OBJECT
private slots:
    void addsTheFetchedQuote_data();
    void addsTheFetchedQuote();
    void storesTheExactText();
    void aReplyWithoutAUsableQuoteChangesNothing_data();
    void aReplyWithoutAUsableQuoteChangesNothing();
    void slowRepliesAreGivenUp_data();
    void slowRepliesAreGivenUp();
    void anUntrustedCertificateChangesNothing();
    void keepsTwentyByDroppingTheOldest_data();
    void keepsTwentyByDroppingTheOldest();
    void overlappingFetchesKeepBothQuotes();
    void asksOnceWithoutCookiesOrRedirects();
    void everyFetchAsksTheServiceWithoutCacheHeaders();
    void aFailedWriteKeepsTheQuoteShown();
    void aStoreGoingAwayEndsItsFetch();
    void loadsTheStoredList_data();
    void loadsTheStoredList();
    void aDamagedStoredListIsReplacedByTheNextFetch();
    void currentClampsTheIndex_data();
    void currentClampsTheIndex();
    void browsesOneStepAtATime_data();
    void browsesOneStepAtATime();
    void serviceAddressComesFromTheEnvironment_data();
    void serviceAddressComesFromTheEnvironment();
};

// Bodies are given as bytes because several rows differ only in how the same bytes are to be
// decoded. An expected value ending in "|" means an empty author.
void TestQuotesProvider::addsTheFetchedQuote_data() {
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("expected"); // "text|author"

    QTest::newRow("service reply")
        << QByteArray("application/json")
        << QByteArray(R"({"quoteText":"Well begun is half done. ","quoteAuthor":"Aristotle ",)"
                      R"("senderName":"","senderLink":"","quoteLink":"http://x/"})")
        << "Well begun is half done.|Aristotle";
    // The raw string sends the backslashes as they stand. \' is not an escape in JSON's grammar,
    // yet the row demands a plain apostrophe rather than a refused reply.
    QTest::newRow("backslash apostrophes")
        << QByteArray("application/json")
        << QByteArray(R"({"quoteText":"Don\'t wait; it\'s time.","quoteAuthor":"Flann O\'Brien"})")
        << "Don't wait; it's time.|Flann O'Brien";
    // The \n, \t and \r here are JSON escapes, which become white space only once the body is
    // parsed, so trimming has to come after parsing.
    QTest::newRow("spaces and line breaks trimmed")
        << QByteArray("application/json")
        << QByteArray(R"({"quoteText":" \n\tBe here now.\r\n ","quoteAuthor":"\n Ram Dass  "})")
        << "Be here now.|Ram Dass";
    QTest::newRow("author missing") << QByteArray("application/json")
                                    << QByteArray(R"({"quoteText":"Anon."})") << "Anon.|";
    QTest::newRow("author null") << QByteArray("application/json")
                                 << QByteArray(R"({"quoteText":"Anon.","quoteAuthor":null})") << "Anon.|";
    QTest::newRow("markup kept as characters")
        << QByteArray("application/json")
        << QByteArray(
               R"({"quoteText":"<b>Bold</b> &amp; <a href=\"x\">link</a><img src=x>","quoteAuthor":"<i>Me</i>"})")
        << R"(<b>Bold</b> &amp; <a href="x">link</a><img src=x>|<i>Me</i>)";
    QTest::newRow("JSON without charset is UTF-8")
        << QByteArray("application/json") << QByteArray("{\"quoteText\":\"Caf\xC3\xA9 \xE2\x9C\x93\"}")
        << QString::fromUtf8("Café ✓|");
    // The literal is split after \x9C because a hex escape takes in as many hex digits as follow:
    // joined up, the b and e of "ber" would become part of it.
    QTest::newRow("declared UTF-8") << QByteArray("text/html; charset=utf-8")
                                    << QByteArray("{\"quoteText\":\"\xC3\x9C"
                                                  "ber\"}")
                                    << QString::fromUtf8("Über|");
    // The charset name may stand in quotes, in capitals and without a space after the semicolon.
    QTest::newRow("quoted charset") << QByteArray("text/plain;charset=\"UTF-8\"")
                                    << QByteArray("{\"quoteText\":\"\xC3\x9C"
                                                  "ber\"}")
                                    << QString::fromUtf8("Über|");
    // E9 alone is é in ISO-8859-1 but an incomplete sequence in UTF-8, so decoding this body as
    // UTF-8 could not give the expected text.
    QTest::newRow("text without charset is ISO-8859-1")
        << QByteArray("text/html") << QByteArray("{\"quoteText\":\"Caf\xE9\"}") << QString::fromUtf8("Café|");
    QTest::newRow("no content type is ISO-8859-1")
        << QByteArray() << QByteArray("{\"quoteText\":\"Caf\xE9\"}") << QString::fromUtf8("Café|");
    // A declared charset takes precedence over the UTF-8 default that application/json otherwise
    // gets.
    QTest::newRow("declared ISO-8859-1")
        << QByteArray("application/json; charset=ISO-8859-1") << QByteArray("{\"quoteText\":\"Caf\xE9\"}")
        << QString::fromUtf8("Café|");
    // The bytes C3 A9 would be é in UTF-8. Expecting the two characters Ã and © shows that an
    // unknown name leads to ISO-8859-1 and not to a guess from the bytes.
    QTest::newRow("unknown charset is ISO-8859-1")
        << QByteArray("application/json; charset=x-klingon") << QByteArray("{\"quoteText\":\"Caf\xC3\xA9\"}")
        << QString::fromUtf8("CafÃ©|");
    // The longest kept: counted in characters, so an emoji (two code units) counts once.
    const QByteArray longText = QByteArray(999, 'a') + "\xF0\x9F\x8D\x85";
    // 999 letters and one emoji are 1,000 characters but 1,001 UTF-16 code units, so a limit
    // measured with QString::size() would refuse this row. The rows with 1,001 and 201 characters
    // in the refusal test mark the other side of both limits.
    QTest::newRow("text of 1,000 and author of 200 characters")
        << QByteArray("application/json")
        << "{\"quoteText\":\"" + longText + "\",\"quoteAuthor\":\"" + QByteArray(200, 'b') + "\"}"
        << QString::fromUtf8(longText + "|" + QByteArray(200, 'b'));
}

void TestQuotesProvider::addsTheFetchedQuote() {
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, body);
    QFETCH(QString, expected);
    Fixture f;
    ScriptedHttpServer::Reply reply;
    // The row without a content type must send no such header at all, which is a different case
    // from sending an empty one.
    if (!contentType.isEmpty())
        reply.headers.append({"Content-Type", contentType});
    reply.body = body;
    f.platform.quotesService.enqueue(reply);

    waitBounded(f.store.fetchNew());

    QCOMPARE(shown(*f.store.state()->quotes), QStringList{expected});
    QCOMPARE(f.stored(), QStringList{expected});
    // One new quote means one write of the whole list.
    QCOMPARE(f.platform.preferences.writes.size(), 1);
    QCOMPARE(f.store.index(), 0);
    QVERIFY(!f.store.state()->loading);
    QCOMPARE(f.platform.quotesService.requests.size(), 1);
    QVERIFY(f.platform.quotesService.requests[0].startsWith(requestLine + "\r\n"));
}

void TestQuotesProvider::storesTheExactText() {
    Fixture f;
    f.keep({QStringLiteral("Older")});
    f.platform.quotesService.enqueue("application/json; charset=utf-8",
                                     R"({"quoteText":"Say \"when\".\n","quoteAuthor":"Ed"})");
    waitBounded(f.store.fetchNew());
    // The fake records a write as "key=value". The value is compact JSON, newest quote first, text
    // before author; the reply's trailing line break is gone and the inner quotation marks are
    // escaped again.
    QCOMPARE(f.platform.preferences.writes,
             QStringList{
                 R"(vantel-quotes=[{"text":"Say \"when\".","author":"Ed"},{"text":"Older","author":"A"}])"});
}

void TestQuotesProvider::aReplyWithoutAUsableQuoteChangesNothing_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QByteArray>("body");

    const QByteArray json = "application/json";
    const QByteArray good = R"({"quoteText":"New","quoteAuthor":"B"})";
    // The body is a usable quote, so the status alone has to cause the refusal; the same holds for
    // the 404 row.
    QTest::newRow("status 500") << 500 << json << good;
    QTest::newRow("status 204") << 204 << json << QByteArray();
    QTest::newRow("status 404") << 404 << json << good;
    QTest::newRow("not JSON") << 200 << json << QByteArray("<html>quota exceeded</html>");
    QTest::newRow("empty body") << 200 << json << QByteArray();
    QTest::newRow("JSON array") << 200 << json << QByteArray(R"([{"quoteText":"New"}])");
    QTest::newRow("JSON string") << 200 << json << QByteArray(R"("New")");
    QTest::newRow("text is a number") << 200 << json << QByteArray(R"({"quoteText":42,"quoteAuthor":"B"})");
    // A wrong type for the author refuses the whole reply, whereas a missing or null author merely
    // becomes empty.
    QTest::newRow("author is a number")
        << 200 << json << QByteArray(R"({"quoteText":"New","quoteAuthor":7})");
    QTest::newRow("text missing") << 200 << json << QByteArray(R"({"quoteAuthor":"B"})");
    QTest::newRow("text only white space")
        << 200 << json << QByteArray(R"({"quoteText":" \n\t ","quoteAuthor":"B"})");
    // A duplicate is recognised by its text alone: "Kept 2" is stored with author "A", and the
    // reply is refused although it names "Z".
    QTest::newRow("kept text, other author")
        << 200 << json << QByteArray(R"({"quoteText":"Kept 2","quoteAuthor":"Z"})");
    // The comparison with kept texts uses the trimmed text: " Kept 1\n" counts as "Kept 1".
    QTest::newRow("kept text after trimming") << 200 << json << QByteArray(R"({"quoteText":" Kept 1\n"})");
    // The same body is accepted as text/html, where E9 means é. Under application/json it is read
    // as UTF-8, and a broken sequence refuses the reply instead of being replaced.
    QTest::newRow("invalid UTF-8 in JSON") << 200 << json << QByteArray("{\"quoteText\":\"Caf\xE9\"}");
    // White space after a JSON value is legal, so only the size speaks against this body: it
    // exceeds the cap by the length of the good reply.
    QTest::newRow("body over 1 MiB") << 200 << json << good + QByteArray(QuotesNotifier::maxBodyBytes, ' ');
    // A reply just under the body cap must not put megabytes into the settings file.
    QTest::newRow("text over 1,000 characters")
        << 200 << json << "{\"quoteText\":\"" + QByteArray(1001, 'a') + "\",\"quoteAuthor\":\"B\"}";
    QTest::newRow("author over 200 characters")
        << 200 << json << "{\"quoteText\":\"New\",\"quoteAuthor\":\"" + QByteArray(201, 'b') + "\"}";
}

void TestQuotesProvider::aReplyWithoutAUsableQuoteChangesNothing() {
    QFETCH(int, status);
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, body);
    Fixture f;
    f.keep({QStringLiteral("Kept 1"), QStringLiteral("Kept 2")});
    // Moves to index 1 first, so that the later check for index 0 proves the fetch went back to
    // the newest quote even though it brought nothing.
    f.store.goOlder();
    // Compared later as a pointer: the state must still hold the very same list, not an equal
    // copy. Holding it here also keeps its address from being reused by a new list.
    const QuoteListPtr before = f.store.state()->quotes;
    ScriptedHttpServer::Reply reply{status, {{"Content-Type", contentType}}, body, Delivery::Now};
    f.platform.quotesService.enqueue(reply);

    waitBounded(f.store.fetchNew());

    QCOMPARE(f.store.state()->quotes, before);
    QCOMPARE(f.platform.preferences.writes, QStringList());
    QCOMPARE(f.store.index(), 0); // back on the newest whatever happened
    QVERIFY(!f.store.state()->loading);
    QCOMPARE(f.platform.quotesService.requests.size(), 1);
}

void TestQuotesProvider::slowRepliesAreGivenUp_data() {
    QTest::addColumn<Delivery>("delivery");
    QTest::newRow("never answers") << Delivery::Never;
    // Part of the reply has arrived in this row, so the time limit must cover the whole body and
    // not just the wait for the first bytes.
    QTest::newRow("stops halfway through the body") << Delivery::Stalled;
}

void TestQuotesProvider::slowRepliesAreGivenUp() {
    QFETCH(Delivery, delivery);
    // A short limit instead of the 5 s, so the test does not wait them out.
    Fixture f(100ms);
    // The quote would be accepted if it came in whole, so an empty list afterwards shows that the
    // fetch gave up.
    f.platform.quotesService.enqueue("application/json", R"({"quoteText":"Too late"})", delivery);

    waitBounded(f.store.fetchNew());

    QCOMPARE(f.store.count(), 0);
    QVERIFY(!f.store.state()->loading);
    QCOMPARE(f.platform.preferences.writes, QStringList());
}

void TestQuotesProvider::anUntrustedCertificateChangesNothing() {
    // A good quote waits behind a certificate no one vouches for: the handshake must fail, and
    // with it the fetch, at once and without a second try.
    QVERIFY2(QSslSocket::supportsSsl(), "no TLS backend for Qt Network");
    // Declared before the fixture, so it is still listening when the store is destroyed. The
    // platform's own server takes no part in this case.
    ScriptedHttpServer service(ScriptedHttpServer::Transport::SelfSignedTls);
    service.enqueue("application/json", R"({"quoteText":"Untrusted","quoteAuthor":"M"})");
    Fixture f(service.url());
    f.keep({QStringLiteral("Kept")});
    const QuoteListPtr before = f.store.state()->quotes;

    waitBounded(f.store.fetchNew());

    QCOMPARE(f.store.state()->quotes, before);
    QCOMPARE(f.platform.preferences.writes, QStringList());
    QVERIFY(!f.store.state()->loading);
    // A single handshake rules out a retry, and the empty request list below shows that no request
    // was sent before the certificate was judged.
    QCOMPARE(service.handshakes, 1);
    QCOMPARE(service.requests, QList<QByteArray>());
}

void TestQuotesProvider::keepsTwentyByDroppingTheOldest_data() {
    QTest::addColumn<int>("kept");
    QTest::newRow("20 kept, the 21st arrives") << 20;
    QTest::newRow("23 stored, one more arrives") << 23;
}

// The expected list has as many entries as were kept: one quote leaves for the one that arrives.
void TestQuotesProvider::keepsTwentyByDroppingTheOldest() {
    QFETCH(int, kept);
    Fixture f;
    f.keep(numbered(kept));
    f.platform.quotesService.enqueue("application/json", R"({"quoteText":"Newest","quoteAuthor":"A"})");

    waitBounded(f.store.fetchNew());

    // For 20 kept this is Newest plus Quote 1 to 19, for 23 kept it is Newest plus Quote 1 to 22.
    // The second list therefore stays at 23 entries and is not cut down to twenty.
    QStringList expected = shown(quotes(QStringList{QStringLiteral("Newest")} + numbered(kept - 1)));
    QCOMPARE(shown(*f.store.state()->quotes), expected);
    QCOMPARE(f.stored(), expected);
}

// Guards against a fetch adding its quote to the list as it was when the fetch began: the later
// reply would then overwrite the earlier one's quote.
void TestQuotesProvider::overlappingFetchesKeepBothQuotes() {
    Fixture f;
    f.keep({QStringLiteral("Kept")});
    f.platform.quotesService.enqueue("application/json", R"({"quoteText":"First asked"})", Delivery::Held);
    f.platform.quotesService.enqueue("application/json", R"({"quoteText":"Second asked"})", Delivery::Held);

    // A QCoro task starts running when it is called, so both fetches are under way before either
    // is waited for.
    QCoro::Task<> first = f.store.fetchNew();
    QCoro::Task<> second = f.store.fetchNew();
    // Both requests must have arrived before anything is released, or index 1 below would not
    // exist yet.
    QTRY_COMPARE(f.platform.quotesService.heldCount(), 2);
    QVERIFY(f.store.state()->loading);

    // The request that reached the service last is answered first. Which fetch sent it is not
    // fixed: the two requests travel on connections of their own.
    f.platform.quotesService.release(1);
    // Waiting for the first quote to be added fixes the order of the two additions; released
    // together, the replies could be handled either way round.
    QTRY_COMPARE(f.store.state()->quotes->size(), 2);
    f.platform.quotesService.release(0);
    // A QCoro task can be moved but not copied, so it is handed over to the wait.
    waitBounded(std::move(first));
    waitBounded(std::move(second));

    // Each arrival goes to the front: "Second asked" is placed before "Kept", then "First asked"
    // before both. The order follows the arrival of the replies, not the queue.
    const QStringList expected{"First asked|", "Second asked|", "Kept|A"};
    QCOMPARE(shown(*f.store.state()->quotes), expected);
    QCOMPARE(f.stored(), expected);
    QVERIFY(!f.store.state()->loading);
    QCOMPARE(f.store.index(), 0);
}

void TestQuotesProvider::asksOnceWithoutCookiesOrRedirects() {
    Fixture f;
    // The target lies on the same server, so a followed redirect would show up as a second request
    // and use up the reply queued for the next fetch.
    const QByteArray elsewhere = f.platform.quotesService.url().toEncoded() + "/moved";
    ScriptedHttpServer::Reply redirect{
        302, {{"Location", elsewhere}, {"Set-Cookie", "session=abc; Path=/"}}, {}, Delivery::Now};
    f.platform.quotesService.enqueue(redirect);
    f.platform.quotesService.enqueue("application/json", R"({"quoteText":"After the redirect"})");

    waitBounded(f.store.fetchNew());
    QCOMPARE(f.platform.quotesService.requests.size(), 1);
    QCOMPARE(f.store.count(), 0);

    waitBounded(f.store.fetchNew());
    QCOMPARE(f.platform.quotesService.requests.size(), 2);
    QCOMPARE(f.store.currentText(), QStringLiteral("After the redirect"));
    // This request comes after the reply that set a cookie and named another address, so it shows
    // whether either was remembered.
    const QByteArray second = f.platform.quotesService.requests[1];
    QVERIFY(second.startsWith(requestLine + "\r\n"));
    // Header names ignore case, hence the lowering. The leading line break ties the match to the
    // start of a header line.
    QVERIFY2(!second.toLower().contains("\r\ncookie:"), second.constData());
}

void TestQuotesProvider::everyFetchAsksTheServiceWithoutCacheHeaders() {
    Fixture f;
    // A reply that a cache would keep for an hour and could ask again about.
    ScriptedHttpServer::Reply cacheable{200,
                                        {{"Content-Type", "application/json"},
                                         {"Cache-Control", "public, max-age=3600"},
                                         {"ETag", "\"q1\""},
                                         {"Last-Modified", "Fri, 01 Jan 2027 08:00:00 GMT"}},
                                        R"({"quoteText":"First"})",
                                        Delivery::Now};
    f.platform.quotesService.enqueue(cacheable);
    f.platform.quotesService.enqueue("application/json", R"({"quoteText":"Second"})");

    waitBounded(f.store.fetchNew());
    waitBounded(f.store.fetchNew());
    QCOMPARE(f.store.currentText(), QStringLiteral("Second"));
    // An answer taken from a cache would leave this at 1, and a question about the cached copy
    // would carry one of the headers excluded below.
    QCOMPARE(f.platform.quotesService.requests.size(), 2);
    for (const QByteArray& request : f.platform.quotesService.requests) {
        const QByteArray lower = request.toLower();
        for (const char* header : {"\r\ncache-control:", "\r\npragma:", "\r\nif-none-match:", "\r\nif-modified-since:"})
            QVERIFY2(!lower.contains(header), request.constData());
    }
}

void TestQuotesProvider::aFailedWriteKeepsTheQuoteShown() {
    Fixture f;
    // Makes the fake refuse writes, so the shown state and the stored one come apart: the quote
    // must appear, loading must end and the key must stay absent.
    f.platform.preferences.failWrites = true;
    f.platform.quotesService.enqueue("application/json", R"({"quoteText":"Unsaved"})");

    waitBounded(f.store.fetchNew());

    QCOMPARE(f.store.currentText(), QStringLiteral("Unsaved"));
    QVERIFY(!f.store.state()->loading);
    QVERIFY(!f.platform.preferences.values.contains(quotesKey));
}

void TestQuotesProvider::aStoreGoingAwayEndsItsFetch() {
    TestPlatform platform;
    // Held by a plain pointer instead of in a Fixture, because the store has to go while the
    // platform and its server live on.
    auto* store = new QuotesNotifier(platform.scope.read(pendingWritesProvider), platform.quotesService.url());
    platform.quotesService.enqueue("application/json", R"({"quoteText":"Unheard"})", Delivery::Held);
    QCoro::Task<> fetch = store->fetchNew();
    // Makes sure the fetch is really suspended on an open request when the store is deleted.
    QTRY_COMPARE(platform.quotesService.heldCount(), 1);

    // No event loop runs between this and the check, so the deletion itself has to bring the fetch
    // to its end.
    delete store;

    // Not left suspended for ever (and so not leaked) waiting for a reply that cannot come.
    QVERIFY(fetch.isReady());
}

void TestQuotesProvider::loadsTheStoredList_data() {
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("nothing stored") << false << QString() << QStringList();
    QTest::newRow("empty text") << true << QString() << QStringList();
    QTest::newRow("two quotes") << true << R"([{"text":"New","author":"B"},{"text":"Old"}])"
                                << QStringList{"New|B", "Old|"};
    // The first quote is complete, but the text breaks off after it. The list is dropped as a
    // whole; nothing is rescued from it.
    QTest::newRow("damaged text") << true << R"([{"text":"New","author":"B"},)" << QStringList();
    QTest::newRow("author of the wrong type") << true << R"([{"text":"New","author":1}])" << QStringList();
}

void TestQuotesProvider::loadsTheStoredList() {
    QFETCH(bool, present);
    QFETCH(QString, stored);
    QFETCH(QStringList, expected);
    Fixture f;
    if (present)
        f.platform.preferences.values.insert(quotesKey, stored);
    QSignalSpy changes(&f.store, &Notifier::stateChanged);

    waitBounded(f.store.load());

    QCOMPARE(shown(*f.store.state()->quotes), expected);
    // The store starts with an empty list, so a load that yields nothing must not announce a
    // change.
    QCOMPARE(changes.size(), expected.isEmpty() ? 0 : 1);
    // Loading leaves even a damaged text where it is; the next test shows that only a fetch
    // replaces it.
    QCOMPARE(f.platform.preferences.writes, QStringList());
}

void TestQuotesProvider::aDamagedStoredListIsReplacedByTheNextFetch() {
    Fixture f;
    f.platform.preferences.values.insert(quotesKey, QStringLiteral("[{\"text\":"));
    waitBounded(f.store.load());
    f.platform.quotesService.enqueue("application/json", R"({"quoteText":"Fresh"})");

    waitBounded(f.store.fetchNew());

    QCOMPARE(f.platform.preferences.values.value(quotesKey),
             QStringLiteral(R"([{"text":"Fresh","author":""}])"));
}

void TestQuotesProvider::currentClampsTheIndex_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expected"); // empty: no current quote

    QTest::newRow("empty list") << 0 << 0 << QString();
    QTest::newRow("empty list, index 3") << 0 << 3 << QString();
    QTest::newRow("newest") << 3 << 0 << "Quote 1";
    QTest::newRow("oldest") << 3 << 2 << "Quote 3";
    QTest::newRow("beyond the end") << 3 << 7 << "Quote 3";
    QTest::newRow("below zero") << 3 << -1 << "Quote 1";
}

void TestQuotesProvider::currentClampsTheIndex() {
    QFETCH(int, count);
    QFETCH(int, index);
    QFETCH(QString, expected);
    // The list is followed by index 0 and loading true. True is chosen so that the copy below can
    // show it carries the flag over.
    const QuotesState base{std::make_shared<const QuoteList>(quotes(numbered(count))), 0, true};
    const QuotesState state = base.copyWith(std::nullopt, index);

    QCOMPARE(state.quotes, base.quotes);
    QVERIFY(state.loading);
    // The state keeps the index as given, 7 or -1 included. Only current() brings it into range:
    // with three quotes 7 reads Quote 3 and -1 reads Quote 1.
    QCOMPARE(state.index, index);
    const QuotePtr current = state.current();
    QCOMPARE(current ? current->text : QString(), expected);
}

// A step that cannot move must not announce a change, so the number of changes can be smaller than
// the number of steps.
void TestQuotesProvider::browsesOneStepAtATime_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("steps"); // O: goOlder, N: goNewer
    QTest::addColumn<int>("expectedIndex");
    QTest::addColumn<int>("expectedChanges");

    QTest::newRow("empty list, older") << 0 << "O" << 0 << 0;
    QTest::newRow("empty list, newer") << 0 << "N" << 0 << 0;
    QTest::newRow("one quote") << 1 << "ON" << 0 << 0;
    QTest::newRow("newer at the newest") << 3 << "N" << 0 << 0;
    QTest::newRow("older twice") << 3 << "OO" << 2 << 2;
    // The index goes 1, 2 and then stays for the last two steps, which makes two changes.
    QTest::newRow("older past the oldest") << 3 << "OOOO" << 2 << 2;
    // The index goes 1, 2, 1, and each step is a change.
    QTest::newRow("older twice, newer once") << 3 << "OON" << 1 << 3;
}

void TestQuotesProvider::browsesOneStepAtATime() {
    QFETCH(int, count);
    QFETCH(QString, steps);
    QFETCH(int, expectedIndex);
    QFETCH(int, expectedChanges);
    Fixture f;
    f.keep(numbered(count));
    // Attached after keep(), so the change announced by loading is not counted.
    QSignalSpy changes(&f.store, &Notifier::stateChanged);

    for (const QChar step : steps)
        step == u'O' ? f.store.goOlder() : f.store.goNewer();

    QCOMPARE(f.store.index(), expectedIndex);
    QCOMPARE(changes.size(), expectedChanges);
}

void TestQuotesProvider::serviceAddressComesFromTheEnvironment_data() {
    QTest::addColumn<QByteArray>("value"); // null: not set
    QTest::addColumn<QUrl>("expected");

    QTest::newRow("not set") << QByteArray() << QUrl("https://api.forismatic.com");
    QTest::newRow("empty") << QByteArray("") << QUrl("https://api.forismatic.com");
    QTest::newRow("local mirror") << QByteArray("http://127.0.0.1:8080") << QUrl("http://127.0.0.1:8080");
}

void TestQuotesProvider::serviceAddressComesFromTheEnvironment() {
    QFETCH(QByteArray, value);
    QFETCH(QUrl, expected);
    // Tells null from empty: the first row removes the variable, the second sets it to an empty
    // value, and both must lead to the default address.
    if (value.isNull())
        qunsetenv("VANTEL_QUOTES_URL");
    else
        qputenv("VANTEL_QUOTES_URL", value);

    QCOMPARE(quotesServiceFromEnvironment(), expected);
    // The environment belongs to the whole process, so the variable is removed again before other
    // tests run.
    qunsetenv("VANTEL_QUOTES_URL");
}

QTEST_GUILESS_MAIN(TestQuotesProvider)

#include "tst_quotes_provider.moc"
