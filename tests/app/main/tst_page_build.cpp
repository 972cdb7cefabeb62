/*
 * Checks that PageBuild hands over a page exactly once, whether it is built in slices by the event
 * loop or finished early by complete(). Each test writes a QML file to a temporary folder and
 * collects what the callback receives in a list, so a second delivery or a missing one shows in
 * its size. The first test calls complete() at four stages of the build, and the second gives it a
 * page that cannot be compiled.
 */
#include "page_build.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {
constexpr int rectangles = 300;

// A page of many small items, so that its creation takes many slices.
QUrl writePage(const QTemporaryDir& folder) {
    // The page declares caption itself, so the initial value passed to PageBuild has a property to
    // land in.
    QString text = u"import QtQuick\nItem {\n    property string caption\n"_s;
    for (int i = 0; i < rectangles; ++i)
        text += u"    Rectangle { width: %1; height: parent.height }\n"_s.arg(i);
    text += u"}\n"_s;
    QFile file(folder.filePath(u"Page.qml"_s));
    file.open(QIODevice::WriteOnly);
    file.write(text.toUtf8());
    // The file is flushed and closed as the local QFile is destroyed on return, before the engine
    // reads it.
    return QUrl::fromLocalFile(file.fileName());
}

int incubating(QQmlEngine& engine) {
    const QQmlIncubationController* controller = engine.incubationController();
    // An engine without an incubation controller counts as having nothing in creation.
    return controller ? controller->incubatingObjectCount() : 0;
}
} // namespace

class TestPageBuild : public QObject {
    Q_OBJECT
private slots:
    void anOpeningDuringTheBuildCompletesItOnce_data();
    void anOpeningDuringTheBuildCompletesItOnce();
    void aBrokenPageEndsTheBuildWithoutAnObject();
};

void TestPageBuild::anOpeningDuringTheBuildCompletesItOnce_data() {
    QTest::addColumn<QString>("when");
    QTest::newRow("before the build began") << u"unstarted"_s;
    QTest::newRow("while the types load") << u"loading"_s;
    QTest::newRow("while the objects are created") << u"creating"_s;
    QTest::newRow("after the build ended") << u"built"_s;
}

void TestPageBuild::anOpeningDuringTheBuildCompletesItOnce() {
    QFETCH(QString, when);
    QTemporaryDir folder;
    QQmlEngine engine;
    QList<QObject*> built;
    // Zero-length slices: one step of the creation per pass of the event loop.
    PageBuild build(
        engine, writePage(folder), {{u"caption"_s, u"Tasks"_s}}, [&](QObject* page) { built.append(page); },
        0ms);
    // In the "loading" row complete() follows start() directly, with no pass of the event loop
    // between them.
    if (when != u"unstarted"_s)
        build.start();
    if (when == u"creating"_s) {
        // Waits for creation to begin, then lets a few slices run. The two checks after that prove
        // the page is really half built, since otherwise the row would test another stage.
        while (incubating(engine) == 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::processEvents();
        QVERIFY(incubating(engine) > 0);
        QVERIFY(built.isEmpty());
    } else if (when == u"built"_s) {
        QTRY_VERIFY(build.finished());
    }

    build.complete();
    // No events are processed in between, so complete() has to finish the build before it returns.
    QVERIFY(build.finished());
    QCOMPARE(built.size(), 1);
    auto* page = qobject_cast<QQuickItem*>(built.first());
    QVERIFY(page);
    QCOMPARE(page->childItems().size(), rectangles);
    QCOMPARE(page->property("caption").toString(), u"Tasks"_s);
    // Nothing is left to build, and nothing is built twice.
    QCOMPARE(incubating(engine), 0);
    build.complete();
    QTest::qWait(20);
    QCOMPARE(built.size(), 1);
    // The receiver of the callback owns the page.
    delete page;
}

void TestPageBuild::aBrokenPageEndsTheBuildWithoutAnObject() {
    QTemporaryDir folder;
    QFile file(folder.filePath(u"Broken.qml"_s));
    file.open(QIODevice::WriteOnly);
    // The missing value after "width:" is a syntax error, so the build fails while loading, before
    // any object is created.
    file.write("import QtQuick\nItem { width: }\n");
    file.close();
    QQmlEngine engine;
    QList<QObject*> built;
    PageBuild build(
        engine, QUrl::fromLocalFile(file.fileName()), {}, [&](QObject* page) { built.append(page); }, 0ms);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"Broken.qml"_s));
    build.start();
    QTRY_VERIFY(build.finished());
    // A failure is also delivered once, as a null pointer, so a receiver must check for null
    // before using the page.
    QCOMPARE(built, QList<QObject*>{nullptr});
}

QTEST_MAIN(TestPageBuild)
#include "tst_page_build.moc"
