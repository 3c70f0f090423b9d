/*
 * Qt Test slots that check the expansion page as it stands after opening: the items of its three
 * lists, the starting radio button, the Tab order through the diffuser group, the wrapping of the
 * note, and the names a screen reader gives each control. The names come from spokenName and
 * labelNamesOf. Each slot opens its own ExpansionPageFixture, so slots share no state.
 */
#include "expansion/expansion_page_fixture.h"
#include "support/screen_reader.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QtTest>

// The page "Расширение потока" as a person and a screen reader meet it.
class ExpansionPageTest : public QObject {
    Q_OBJECT

private slots:
    // The rows give each list's object name and its items in order, written with decimal commas.
    void listsOfferTheirItems_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("angle") << "ColDiff"
                               << QStringList{"5", "10", "15", "20", "25", "30", "40", "50"};
        QTest::newRow("ratio") << "StrDiff"
                               << QStringList{"0,2", "0,25", "0,3", "0,4", "0,5", "0,6"};
        QTest::newRow("sudden expansion")
            << "VnRasshCb"
            << QStringList{"0", "0,1", "0,2", "0,3", "0,4", "0,5", "0,6", "0,7", "0,8", "1"};
    }
    void listsOfferTheirItems() {
        QFETCH(QString, list);
        QFETCH(QStringList, items);
        ExpansionPageFixture window;
        auto* comboBox = window.find<QComboBox>(list.toLatin1().constData());
        QStringList offered;
        for (int item = 0; item < comboBox->count(); ++item)
            offered << comboBox->itemText(item);
        QCOMPARE(offered, items);
        // The first item is the one selected at start.
        QCOMPARE(comboBox->currentIndex(), 0);
        // The whole list drops down without a scroll bar.
        QVERIFY(comboBox->maxVisibleItems() >= comboBox->count());
        // A typed "1" stays "1" and Enter adds no item.
        window.typeInto(list.toLatin1().constData(), QStringLiteral("1"));
        // Under its default insert policy an editable QComboBox inserts the text typed on Enter.
        // The count check below shows that these lists do not.
        QTest::keyClick(comboBox->lineEdit(), Qt::Key_Return);
        QCOMPARE(window.textOf(list.toLatin1().constData()), QStringLiteral("1"));
        // The count still equals the number of expected items, so Enter added nothing.
        QCOMPARE(comboBox->count(), items.size());
    }

    void theRoundTypeIsSelectedAtStart() {
        ExpansionPageFixture window;
        QVERIFY(window.find<QRadioButton>("DiffTypeRgRound")->isChecked());
        QVERIFY(!window.find<QRadioButton>("DiffTypeRgRectangular")->isChecked());
    }

    void tabVisitsTheDiffuserTopDown() {
        ExpansionPageFixture window;
        // Focus starts on the round radio button. The four Tab presses must reach the four
        // diffuser controls in the listed order, and the rectangular button is not among them.
        window.find<QWidget>("DiffTypeRgRound")->setFocus();
        QStringList visited;
        // tabToNext returns the widget that holds focus after each press; its objectName is
        // recorded.
        for (int press = 0; press < 4; ++press)
            visited << window.tabToNext()->objectName();
        QCOMPARE(visited, (QStringList{"ColDiff", "StrDiff", "DiffVelor", "DiffBtn"}));
    }

    void theNoteWrapsInsideItsGroup() {
        ExpansionPageFixture window;
        auto* note = window.find<QLabel>("Label1");
        QVERIFY(note->wordWrap());
        QVERIFY(note->text().startsWith(QStringLiteral("Внимание! Для перехода")));
        // heightForWidth at the label's current width must not exceed its height, otherwise the
        // wrapped text would be clipped.
        QVERIFY2(note->heightForWidth(note->width()) <= note->height(), "the note is cut off");
        QVERIFY(window.find<QGroupBox>("GroupBox3")->rect().contains(note->geometry()));
    }

    // Each input is announced by its caption and by the title of its group.
    void controlsAreFoundByGroupAndCaption_data() {
        // Rows name a control, the caption that labels it and the title of the group box that
        // contains it.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("group");
        QTest::newRow("angle") << "ColDiff"
                               << "Угол альфа, град."
                               << "Круглый диффузор";
        QTest::newRow("ratio") << "StrDiff"
                               << "n=F1/F2"
                               << "Круглый диффузор";
        QTest::newRow("diffuser read-out") << "DiffVelor"
                                           << "К.М.С."
                                           << "Круглый диффузор";
        QTest::newRow("round") << "DiffTypeRgRound"
                               << "Круглого сечения"
                               << "Тип диффузора";
        QTest::newRow("rectangular") << "DiffTypeRgRectangular"
                                     << "Прямоугольного сечения"
                                     << "Тип диффузора";
        QTest::newRow("diffuser search") << "DiffBtn"
                                         << "Искать!"
                                         << "Круглый диффузор";
        QTest::newRow("sudden expansion ratio") << "VnRasshCb"
                                                << "F1/F2"
                                                << "Внезапное расширение потока";
        QTest::newRow("sudden expansion read-out") << "VnRasshLe"
                                                   << "К.М.С."
                                                   << "Внезапное расширение потока";
        QTest::newRow("sudden expansion search") << "VnRasshBtn"
                                                 << "Искать!"
                                                 << "Внезапное расширение потока";
    }
    void controlsAreFoundByGroupAndCaption() {
        QFETCH(QString, control);
        QFETCH(QString, caption);
        QFETCH(QString, group);
        ExpansionPageFixture window;
        QWidget* named = window.find<QWidget>(control.toLatin1());
        // Its own name (a button's caption) and the names of what labels it (the
        // caption label, the group box); an editable combo box is named only so.
        const QStringList announced = QStringList{spokenName(named)} + labelNamesOf(named);
        // On failure the message lists every announced name, joined with " | ".
        QVERIFY2(announced.contains(caption), qPrintable(announced.join(" | ")));
        QVERIFY2(announced.contains(group), qPrintable(announced.join(" | ")));
    }

    void theTypeGroupIsFoundByItsTitle() {
        ExpansionPageFixture window;
        // The radio buttons' group box DiffTypeRg must carry its title both on screen and as its
        // spoken name.
        auto* types = window.find<QGroupBox>("DiffTypeRg");
        QCOMPARE(types->title(), QStringLiteral("Тип диффузора"));
        QCOMPARE(spokenName(types), QStringLiteral("Тип диффузора"));
    }
};

QTEST_MAIN(ExpansionPageTest)
#include "expansion_page_test.moc"
