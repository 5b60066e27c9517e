#pragma once
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

// Advances the enabled animators and skeletal animations once per frame,
// after the components' Update, the scheduled steps and the tweens (so an
// animation has the last word on what it drives, as on the phone engine).
class AnimationSystem : public IFrameSystem {
public:
    class Client {
    public:
        virtual void AdvanceAnimation(float dt) = 0;

    protected:
        ~Client() = default;
    };

    static AnimationSystem& Get();
    ~AnimationSystem() override;

    int Order() const override { return 110; }
    void Update(float dt) override;
    void Reset() override;

    void Register(Client* c);
    void Unregister(Client* c);
    size_t Count() const;

private:
    AnimationSystem();
    std::vector<Client*> m_clients; // null: unregistered during an update
    bool m_updating = false;
};

} // namespace engine
