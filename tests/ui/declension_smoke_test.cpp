// The declension window of a participle or the gerundive with real widgets,
// offscreen: it shows its table whole, prints its image without its buttons
// (to a PDF file here), and "Vale" or its access key closes it.
#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "core/verbal/declinar_form.hpp"
#include "morph/verb.hpp"
#include "ui/common/screen_view.hpp"
#include "ui/shell/navigator.hpp"
#include "ui_program.hpp"

using namespace latin;
using namespace latin::ui;
using namespace latin::ui::testing;

class DeclensionSmokeTest : public QObject {
    Q_OBJECT

    // The window as "&Flexión" opens it over the future active participle of
    // amo.
    static ScreenView* openDeclension(UiProgram& p) {
        p.session.registerScreen(screens::kDeclinarForm, [](Session&) {
            verbal::DeclensionRequest r;
            r.participio = r.futuro = r.activa = true;
            r.firstForm = "Amo";
            r.nominative = "AMAT-UR-US";
            r.second = "AMAT-UR-A";
            r.verb =
                std::get<morph::Verb>(morph::verb({"amo", "amas", "amare", "amavi", "amatum"}));
            return std::make_unique<verbal::DeclinarForm>(r);
        });
        p.session.open(screens::kDeclinarForm);
        p.navigator.renderAll();
        return p.navigator.viewOf(screens::kDeclinarForm);
    }

  private Q_SLOTS:
    // The pupil's way there: a participle, then "&Flexión".
    void flexionOpensTheDeclensionOfTheParticipleShown() {
        UiProgram p;
        QTRY_VERIFY_WITH_TIMEOUT(p.ready(), 3000);
        p.sizeTo(1024, 768);
        QTest::mouseClick(p.padre->findChild<QAbstractButton*>("FormasNom"), Qt::LeftButton);
        ScreenView* v = p.navigator.viewOf("NoPersonales");
        QVERIFY(v);
        type(v, "Text1", "amo");
        type(v, "Text2", "amas");
        QTest::keyClick(v->findChild<QLineEdit*>("Text3"), Qt::Key_Return);
        type(v, "Text4", "amavi");
        type(v, "Text5", "amatum");
        choose(v, "Participio");
        QCOMPARE(text(v, "LaForma1"), QString("AMA-NS (<nt+s)"));
        QCOMPARE(text(v, "LaForma"), QString("AMA-NT-IS"));
        QVERIFY(shown(v, "DeclinAr"));
        p.picture("nopersonales_amo_211");
        QTest::mouseClick(v->findChild<QPushButton*>("DeclinAr"), Qt::LeftButton);
        ScreenView* d = p.navigator.viewOf(screens::kDeclinarForm);
        QVERIFY(d);
        QVERIFY(d->isVisible());
        QCOMPARE(d->windowTitle(),
                 QString("Declinación completa del PARTICIPIO DE PRESENTE (activo)."));
        QCOMPARE(text(d, "ACms"), QString("AMA-NT-EM"));
        QCOMPARE(text(d, "ABfs"), QString("AMA-NT-I (-E)"));
        QCOMPARE(text(d, "NVnp"), QString("AMA-NT-IA"));
        QCOMPARE(text(d, "DAmp"), QString("AMA-NT-IBUS"));
        QTest::mouseClick(d->findChild<QPushButton*>("Vale"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!p.navigator.viewOf(screens::kDeclinarForm), 2000);
        QVERIFY(p.navigator.viewOf("NoPersonales"));
        QVERIFY(p.messages.isEmpty());
    }

    // "&Imprimir" and "&Vale" by their keys; the window is a screen of its
    // own, so the command bar's letters do not reach it.
    void accessKeys() {
        UiProgram p;
        QTRY_VERIFY_WITH_TIMEOUT(p.ready(), 3000);
        ScreenView* v = openDeclension(p);
        checkAccessKeys(v, "Vale", {{'I', "Command1"}, {'V', "Vale"}});
        QTRY_VERIFY_WITH_TIMEOUT(!p.navigator.viewOf(screens::kDeclinarForm), 2000);
    }

    void theTableIsShownWholeAndValeCloses() {
        UiProgram p;
        QTRY_VERIFY_WITH_TIMEOUT(p.ready(), 3000);
        ScreenView* v = openDeclension(p);
        QVERIFY(v);
        QVERIFY(v->isVisible());
        QVERIFY(v->isWindow());
        QCOMPARE(v->windowModality(), Qt::ApplicationModal);
        QCOMPARE(v->windowTitle(),
                 QString("Declinación completa del PARTICIPIO DE FUTURO (activo)."));
        QCOMPARE(text(v, "Nms"), QString("AMAT-UR-US"));
        QCOMPARE(text(v, "Gfp"), QString("AMAT-UR-ARUM"));
        QCOMPARE(text(v, "DAnp"), QString("AMAT-UR-IS"));
        // Every caption whole, and the window within the smallest screen.
        QVERIFY(v->width() <= 1024 && v->height() <= 700);
        for (QLabel* l : v->findChildren<QLabel*>()) {
            if (!l->isVisibleTo(v) || l->text().isEmpty()) continue;
            QVERIFY2(l->width() >= l->sizeHint().width(), qPrintable(l->objectName()));
            const QRect r(l->mapTo(v, QPoint(0, 0)), l->size());
            QVERIFY2(v->rect().contains(r), qPrintable(l->objectName()));
        }
        p.picture("declinarform");
        if (const QString folder = qEnvironmentVariable("QUIRENDA_SCREENSHOTS"); !folder.isEmpty())
            v->grab().save(folder + "/declinarform_window.png");

        QTest::mouseClick(v->findChild<QPushButton*>("Vale"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!p.navigator.viewOf(screens::kDeclinarForm), 2000);
        QVERIFY(p.messages.isEmpty());
    }

    void printingWritesTheChosenFileAndBringsTheButtonsBack() {
        UiProgram p;
        QTRY_VERIFY_WITH_TIMEOUT(p.ready(), 3000);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString pdf = dir.filePath("declinacion.pdf");
        // What the print dialog's "print to file" leaves in the shared printer.
        sharedPrinter().setOutputFormat(QPrinter::PdfFormat);
        sharedPrinter().setOutputFileName(pdf);
        ScreenView* v = openDeclension(p);
        QVERIFY(v);
        QTest::mouseClick(v->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        QVERIFY(QFile::exists(pdf));
        const PrintedPdf printed = readPrintedPdf(pdf);
        QVERIFY2(printed.text.contains("AMAT-UR-ORUM"), qPrintable(printed.text));
        QVERIFY(!printed.text.contains("Imprimir") && !printed.text.contains("Vale"));
        QVERIFY(printed.largestImage < 100 * 100);
        QVERIFY(v->findChild<QPushButton*>("Vale")->isVisible());
        QVERIFY(v->findChild<QPushButton*>("Command1")->isVisible());
        QVERIFY(!v->findChild<QLabel*>("Clip")->isVisible());

        // A printer that cannot print says nothing; the buttons come back.
        sharedPrinter().setOutputFileName(dir.filePath("missing/folder/x.pdf"));
        QTest::mouseClick(v->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        QVERIFY(v->findChild<QPushButton*>("Command1")->isVisible());
        QVERIFY(p.messages.isEmpty());
        sharedPrinter().setOutputFileName(QString());

        // The access key of "&Vale" closes the window at the first press.
        v->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(v));
        QTest::keyClick(v, Qt::Key_V, Qt::AltModifier);
        QTRY_VERIFY_WITH_TIMEOUT(!p.navigator.viewOf(screens::kDeclinarForm), 2000);
    }
};

QTEST_MAIN(DeclensionSmokeTest)
#include "declension_smoke_test.moc"
