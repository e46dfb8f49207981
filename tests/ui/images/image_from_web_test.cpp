/*
 * Checks how web images are downloaded, cached and refused. A fake transport stands in for the
 * network and notes each address it is asked for, so a test can tell a download from a cache hit.
 * The cache is a folder that is shared by the images of one test.
 */
#include <gmock/gmock.h>

#include "platform/engine/waits.h"
#include "platform/formats/files.h"
#include "platform/sdk/registry.h"
#include "platform/sdk/web.h"
#include "support/engine_fixture.h"
#include "ui/images/dynamic_image.h"
#include "ui/kit/basics.h"

namespace Jorvane {
namespace {

using testing::IsEmpty;

struct Site : sdk::WebTransport {
  Task<sdk::WebResponse> Send(sdk::WebRequest request) override {
    asked.push_back(request.url);
    // Waiting a frame keeps an answer from arriving within the call to Set, which leaves time to
    // change or destroy the image first.
    co_await NextFrame();
    co_return answer;
  }

  sdk::WebResponse answer;
  std::vector<std::string> asked;
};

class WebImage : public EngineTest {
 protected:
  WebImage() : EngineTest({.screen = {64, 64, 160}}) {
    // The screenshot of the small screen serves as a genuine picture for the answers.
    Screenshot(Scratch("picture.png"));
    site->answer = sdk::WebResponse::Answer(200, ReadFile(Scratch("picture.png")));
    const auto web = std::make_shared<sdk::Web>();
    web->Route("https", site);
    // With this route a request for a local file would reach the site and be noted.
    web->Route("file", site);
    sdk::Provide<sdk::Web>(web);
  }

  static JV_DynamicImage& AddImage() {
    SceneObject& object = kit::Picture(AddCanvas(), "Picture").Object();
    object.Add<ImageFromWeb>();
    auto& image = object.Add<JV_DynamicImage>();
    image.loadingAnimation = object.AddChild("Loading");
    return image;
  }
  bool Loads(const std::string& filename, const std::string& url) {
    JV_DynamicImage& image = AddImage();
    image.Set(filename, url);
    RunFor(1);
    // The picture must be fully opaque whether or not the loading succeeded. The result is read
    // from the loading animation, which stays active after a failure.
    EXPECT_EQ(image.imageAb->imgReference().Alpha(), 1);
    return !image.loadingAnimation->IsActive();
  }
  std::filesystem::path Cache() const { return DataFolder() / "jv_cache"; }

  const std::shared_ptr<Site> site = std::make_shared<Site>();
};

TEST_F(WebImage, IsDownloadedOnceAndThenComesFromTheCache) {
  EXPECT_TRUE(Loads("promo", "https://pictures.example/a.png"));
  // The address differs but the name is the same, so the cache goes by name and b.png is never
  // asked for.
  EXPECT_TRUE(Loads("promo", "https://pictures.example/b.png"));
  EXPECT_THAT(site->asked, testing::ElementsAre("https://pictures.example/a.png"));
  EXPECT_EQ(ReadFile(Cache() / "promo"), site->answer.body);
}

TEST_F(WebImage, KeepsNothingOfADownloadThatFailsOrIsNoImage) {
  ExpectError("The file is no image");
  ExpectError("404");
  for (const auto& answer : {sdk::WebResponse::Answer(200, "<html>Sign in to this hotspot"),
                             sdk::WebResponse::Answer(404), sdk::WebResponse::TimedOut()}) {
    site->answer = answer;
    EXPECT_FALSE(Loads("promo", "https://pictures.example/a.png"));
  }
  // Three requests show that a failure is not remembered: each new image tries again.
  EXPECT_EQ(site->asked.size(), 3);
  EXPECT_FALSE(exists(Cache() / "promo"));
}

TEST_F(WebImage, NeitherLeavesTheCacheNorFetchesOtherSchemes) {
  ExpectError("is no name for a web image");
  ExpectError("is no address for a web image");
  EXPECT_FALSE(Loads("../Prefs", "https://pictures.example/a.png"));
  // This file exists and holds a real picture, so a name taken as a plain path would find it.
  EXPECT_FALSE(Loads(Scratch("picture.png"), ""));
  EXPECT_FALSE(Loads("promo", "file:///etc/passwd"));
  EXPECT_FALSE(Loads("promo", ""));
  EXPECT_THAT(site->asked, IsEmpty());
}

TEST_F(WebImage, DoesNotReplaceADamagedFileOfTheCache) {
  WriteFileAtomically(Cache() / "promo", "junk");
  ExpectError("Creating sprite from path");
  ExpectError("There is no image");
  EXPECT_FALSE(Loads("promo", "https://pictures.example/a.png"));
  // A file that is present stops the download even when it cannot be read as an image.
  EXPECT_THAT(site->asked, IsEmpty());
}

TEST_F(WebImage, GivesUpADownloadWhenItIsSetAgainOrDestroyed) {
  JV_DynamicImage& changed = AddImage();
  changed.Set("first", "https://pictures.example/a.png");
  // No frame runs between the two calls, so the first download is still under way when it is
  // replaced.
  changed.Set("second", "");
  JV_DynamicImage& destroyed = AddImage();
  destroyed.Set("third", "https://pictures.example/a.png");
  destroyed.Object().DestroyNow();
  RunFor(1);
  EXPECT_FALSE(exists(Cache()));
}

}  // namespace
}  // namespace Jorvane
