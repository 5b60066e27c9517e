#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"
#include "engine/io/RecordWriter.h"
#include "engine/net/FakeHttpClient.h"
#include "engine/net/Http.h"
#include "engine/net/HttpSettings.h"
#include "engine/platform/Platform.h"
#include "game/app/SingletonRegistry.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/shop/AdManager.h"
#include "support/AdImages.h"
#include "support/AdServerStandIn.h"
#include "support/GameFixture.h"

namespace qvtest {

// Adverts against a scripted web: list replies by path, pictures by full URL, every link the
// game opens recorded. The data folder is "data" inside a folder of the test's own, so a test
// can see that nothing is written beside it.
class AdFixture : public GameFixture {
protected:
    static constexpr const char* kMorePath = AdServerStandIn::kMoreGames;
    static constexpr const char* kSidePath = AdServerStandIn::kSide;
    static constexpr const char* kBigPath = AdServerStandIn::kBig;
    static constexpr const char* kIconPath = AdServerStandIn::kIcon;
    // Long enough for eight entries with their pauses.
    static constexpr float kWholeLoad = 12;

    void SetUp() override {
        GameFixture::SetUp();
        engine::Paths::SetPersistentDataPath(DataDir());
        engine::HttpSettings::SetServer("http://ads.test");
        fake = &engine::Http::InstallFake();
        engine::Platform::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }

    std::filesystem::path DataDir() const { return userData / "data"; }

    static std::string Link(const std::string& package) { return "market://details?id=" + package; }
    // A picture the scripted web serves under its name (JPEG for ".jpg" names).
    std::string Picture(const std::string& name, int frames = 1) {
        const std::string url = "http://img.test/" + name;
        const bool jpeg = name.ends_with(".jpg");
        fake->Script(url, engine::HttpResponse::Success(200, jpeg ? AdImages::Jpeg(name) : AdImages::Png(name)),
                     frames);
        return url;
    }
    void Serve(const char* path, const std::string& reply) { fake->ScriptText(path, reply); }

    static AdManager* StartManager(int openLevels) {
        LevelDataManager::Instance().SetOpenLevelsCount(openLevels);
        return engine::GameObject::Create("AdManager")->AddComponent<AdManager>();
    }
    void Settle(float seconds = kWholeLoad) { RunFor(seconds, 0.1f); }

    // The game is started again on the same device: preferences and files stay, the objects,
    // singletons and scripted answers do not.
    void Relaunch() {
        engine::Engine::Reset();
        SingletonRegistry::ResetAll();
        if (fake) {
            fake->ClearScripts();
            fake->ClearRequests();
        }
        opened.clear();
    }

    // Files anywhere in the test's folder, relative to it.
    std::vector<std::string> FilesWritten() const {
        engine::RecordWriter::Get().Wait();
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::recursive_directory_iterator(userData.path()))
            if (e.is_regular_file()) names.push_back(std::filesystem::relative(e.path(), userData.path()).string());
        return names;
    }

    // None once a test goes to the real client.
    engine::FakeHttpClient* fake = nullptr;
    std::vector<std::string> opened;
};

} // namespace qvtest
