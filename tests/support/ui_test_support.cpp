/*
 * Implements the shared fixture and widget helpers of the UI tests. TestEnvironment points the
 * program folder at its own temporary directory, fixes today and the clock, and switches on
 * message, shell and sound recording. Its destructor undoes each of these and also clears the
 * file-dialog presets. The read-back methods drain what was recorded, so each call sees only what
 * happened since the previous one. clickOn and typeInto drive controls found by objectName as a
 * user would.
 */
#include "ui_test_support.h"

#include <QAbstractButton>
#include <QFile>
#include <QLineEdit>

#include "platform/environment.h"
#include "platform/file_dialogs.h"
#include "platform/shell.h"
#include "platform/sound.h"

TestEnvironment::TestEnvironment()
{
    environment::setProgramFolder(dir_.path());
    environment::setToday(QDate(2026, 6, 15));
    environment::setNow(QTime(10, 30, 0));
    messages::startRecording();
    shell::startRecording();
    SoundPlayer::startRecording();
}

TestEnvironment::~TestEnvironment()
{
    environment::setProgramFolder(QString());
    environment::setToday(QDate());
    environment::setNow(QTime());
    messages::stopRecording();
    shell::stopRecording();
    SoundPlayer::stopRecording();
    file_dialogs::clearPresets();
}

QString TestEnvironment::path(const QString& fileName) const { return dir_.filePath(fileName); }

QByteArray TestEnvironment::readFile(const QString& fileName) const
{
    QFile file(path(fileName));
    // A file that cannot be opened reads as empty, so this call alone cannot tell a missing file
    // from an empty one.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

void TestEnvironment::writeFile(const QString& fileName, const QByteArray& bytes) const
{
    QFile file(path(fileName));
    // qFatal stops the whole run, since a fixture file that cannot be written leaves nothing
    // meaningful to test.
    if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(fileName));
    file.write(bytes);
}

std::vector<messages::Shown> TestEnvironment::messages() { return messages::takeRecorded(); }

QStringList TestEnvironment::messageTexts()
{
    QStringList texts;
    for (const messages::Shown& m : messages::takeRecorded()) texts << m.text;
    return texts;
}

QStringList TestEnvironment::shellTargets() { return shell::takeRecorded(); }

void clickOn(QWidget* root, const QString& name)
{
    auto* button = child<QAbstractButton>(root, name);
    // A disabled QAbstractButton ignores click(). Without this check a test could pass although
    // the click never happened.
    if (!button->isEnabled()) qFatal("%s is disabled", qPrintable(name));
    button->click();
}

void typeInto(QWidget* root, const QString& name, const QString& text)
{
    QWidget* w = child(root, name);
    // The control takes the focus first so its focus handling runs as it would for a user and the
    // key events reach it.
    w->setFocus();
    // Qt Test types only Latin-1 keys by character; others go as key events carrying their text.
    for (QChar c : text) {
        // Code points below 0x80 go through keyClick as their Latin-1 character. Anything else,
        // such as the euro sign, is sent as the press and release of an unknown key whose text is
        // that character.
        if (c.unicode() < 0x80) {
            QTest::keyClick(w, c.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

QString focusName(QWidget* root)
{
    // The window's own focus widget is asked rather than the application's, so the answer holds
    // even when that window is not the active one.
    QWidget* f = root->window()->focusWidget();
    return f ? f->objectName() : QString();
}
