/*
 * Checks how files are found, saved and read back, with and without encryption. The cases share
 * one concern: a file whose content cannot be read must survive the next save under some other
 * name, and a save that fails must throw and be logged. Records are stored as JSON that is
 * encrypted and then written as Base64, and one test rebuilds that format by hand to pin it down.
 */
#include "platform/formats/files.h"

#include "core/files/json_object_local_file.h"
#include "core/files/object_local_file.h"
#include "core/files/rijndael_managed_encryption.h"
#include "core/remote_config/remote_config.h"
#include "core/settings/framework_settings.h"
#include "support/engine_fixture.h"

namespace Jorvane {
namespace {

namespace fs = std::filesystem;

struct Note {
  std::string text;
  JV_RECORD(Note, (text));
};

struct FilesTest : EngineTest {
  // Compares whole contents, not parts of them, and does not enter subfolders. It finds a kept
  // copy without knowing the name that the copy was given.
  bool AnyFileHolds(std::string_view bytes) const {
    return std::ranges::any_of(fs::directory_iterator(DataFolder()), [&](const auto& entry) {
      return entry.is_regular_file() && ReadFile(entry) == bytes;
    });
  }
};

TEST_F(FilesTest, AFileIsFoundWhereItsLocationSays) {
  using enum InternalFileLocation;
  EXPECT_EQ(SimpleLocalFile("SDKVersion.anything", Resources).ReadAlltext().front(), '1');
  EXPECT_FALSE(SimpleLocalFile("Nothing", Resources).Exists());
  EXPECT_THROW(SimpleLocalFile("Nothing", Resources).ReadAlltext(), std::runtime_error);
  EXPECT_TRUE(SimpleLocalFile("AssetBundles/Android/Cards.default_md", StreamingAssets).Exists());

  const SimpleLocalFile remote("Key", RemoteConfigValue);
  // A remote value counts as existing before the test has set a source for it. Its text is fetched
  // on reading, with the file's name as the key.
  EXPECT_TRUE(remote.Exists());
  RemoteConfig::SetSource({.text = [](const std::string& key) { return key + "'s text"; }});
  EXPECT_EQ(remote.ReadAlltext(), "Key's text");
}

TEST_F(FilesTest, AnObjectFileThatDoesNotReadBackIsKeptAndChangesNothing) {
  ObjectLocalFile<Note> file("Note");
  EXPECT_FALSE(file.Load());
  file.instance = std::make_unique<Note>("first");
  file.Save();
  // Clearing the instance forces Load to build a new one from the file.
  file.instance.reset();
  ASSERT_TRUE(file.Load());

  ExpectError("Trying to deserialize");
  ExpectError("The stream has no header");
  WriteFileAtomically(file.GetAbsolutePath(), "garbage");
  EXPECT_FALSE(file.Load());
  // The failed load has left the earlier object in place, so the save below has something to
  // write.
  EXPECT_EQ(file.instance->text, "first");
  file.Save();
  EXPECT_TRUE(AnyFileHolds("garbage"));
}

TEST_F(FilesTest, AFailedSaveIsReportedAndThrown) {
  ExpectError("Note");
  // A file cannot replace a folder that has something in it, so the save fails at its target path.
  fs::create_directories(DataFolder() / "Note" / "in the way");
  EXPECT_THROW(JsonObjectLocalFile<Note>("Note", true).Save({"text"}), std::system_error);

  ExpectError("An argument is missing: text");
  const JsonObjectLocalFile<Note> unencryptable("Empty", /*base64Enc=*/true);
  EXPECT_THROW(unencryptable.SaveText(""), CipherError);
  // The error is both logged and thrown, yet it must turn up in the log just once.
  EXPECT_EQ(CountLogged("An argument is missing: text"), 1);
  EXPECT_FALSE(unencryptable.Exists());
}

TEST_F(FilesTest, ARecordIsStoredEncryptedAndADamagedOneIsKept) {
  const JsonObjectLocalFile<Note> file("records/Note", /*base64Enc=*/true);
  file.Save({"piqué ♠"});
  EXPECT_EQ(file.Load().text, "piqué ♠");

  // The format, step by step.
  const auto& settings = JV_FrameworkSettings::Get();
  // The 48 bytes are split into 32 for the AES-256 key and 16 for the CBC start vector. Both come
  // from the settings alone, so the same text gives the same cipher text and can be compared.
  const std::string keys = Pbkdf2HmacSha1(settings.recordPassPhrase, settings.recordSalt, 1000, 48);
  const Aes256Cbc cipher{keys.substr(0, 32), keys.substr(32)};
  EXPECT_EQ(file.ReadAlltext(), ToBase64(cipher.Encrypt(R"({"text":"piqué ♠"})")));

  const JsonObjectLocalFile<Note> damaged("Note", /*base64Enc=*/true);
  // Seven characters cannot be padded Base64, whose length is a multiple of four.
  WriteFileAtomically(damaged.GetAbsolutePath(), "1234567");
  EXPECT_THROW(damaged.Load(), CipherError);
  damaged.Save({"new"});
  EXPECT_TRUE(AnyFileHolds("1234567"));
}

TEST(Rijndael, KnowsBase64WhenItSeesIt) {
  // Blanks at the ends are ignored, what remains may be empty, and up to three padding signs pass.
  for (const char* text : {" ", "ab+/", " ab== \n", "a==="}) {
    EXPECT_TRUE(RijndaelManagedEncryption::IsBase64String(text)) << text;
  }
  // In turn: a length of five, a line break inside, padding before the end, and nothing but
  // padding.
  for (const char* text : {"abcde", "ab\nc", "a=bc", "===="}) {
    EXPECT_FALSE(RijndaelManagedEncryption::IsBase64String(text)) << text;
  }
}

}  // namespace
}  // namespace Jorvane
