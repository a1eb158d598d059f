#pragma once

namespace engine {

class Archive;
class Baker;
class DrawList;
class SceneObject;

/// A part of a scene object. Its frame callbacks run while it is enabled and its object is active in a scene.
class Behaviour : public Object {
public:
    /// The object that carries it: there from the end of the constructor until it is destroyed.
    SceneObject& Owner() const;

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    bool IsActiveAndEnabled() const;

    bool IsDestroyed() const override { return m_destroyed; }

    /// Reads its fields from a template, once the template's whole tree exists. "TemplateFields.h" has the fields
    /// that refer to objects and assets.
    virtual void Load(Archive&) {}

    /// Adds what it stands for to the entity that its object is baked into.
    virtual void Bake(Baker&) {}

    /// Receives the events of the clips that an animator on the same object plays.
    virtual void OnClipEvent(const std::string& /*name*/) {}

protected:
    /// Before its first update.
    virtual void OnStart() {}
    /// Before the entity world's simulation.
    virtual void OnUpdate(float /*deltaTime*/) {}
    /// After the simulation: poses are written.
    virtual void OnAnimate(float /*deltaTime*/) {}
    /// After every pose has been written.
    virtual void OnLateUpdate(float /*deltaTime*/) {}
    virtual void OnDraw(DrawList&) {}
    virtual void OnDestroy() {}

private:
    friend class Scene;
    friend class SceneObject;

    Weak<SceneObject> m_owner;
    bool m_enabled = true;
    bool m_started = false;
    bool m_destroyed = false;
};

/// The names by which templates ask for behaviours. The engine's own are there; each layer adds its own at start.
class BehaviourRegistry {
public:
    using Factory = Ptr<Behaviour> (*)();

    /// A name that is taken gets the new meaning, so that a restarted application can register again.
    template <class T>
    void Register(std::string_view name) {
        m_factories[std::string(name)] = []() -> Ptr<Behaviour> { return New<T>(); };
    }

    /// Raises `FormatError` for an unknown name.
    Ptr<Behaviour> Create(std::string_view name) const;

private:
    std::map<std::string, Factory, std::less<>> m_factories;
};

}  // namespace engine
