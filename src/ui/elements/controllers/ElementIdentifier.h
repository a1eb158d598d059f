#pragma once

#include "ui/elements/controllers/Controller.h"

namespace Pravix {

class UISystem;

/// Base of the controllers that keep their element in a register of the UI system while they are enabled and named.
class RegisterController : public Controller {
protected:
    explicit RegisterController(std::string name) : m_name(std::move(name)) {}

    const std::string& Name() const { return m_name; }
    void Rename(std::string name);
    virtual void AddTo(UISystem& system) = 0;
    virtual void RemoveFrom(UISystem& system) = 0;

    void OnInitialize() override { Register(); }
    void OnEnable() override { Register(); }
    void OnDisable() override { Unregister(); }
    void OnCancel() override {}
    void OnDestroy() override;

private:
    void Register();
    void Unregister();

    std::string m_name;
    Weak<UISystem> m_registeredIn;
};

/// Lets the element be found by a name that no other element has.
class ElementIdentifier final : public RegisterController {
public:
    explicit ElementIdentifier(std::string identifier = {}) : RegisterController(std::move(identifier)) {}

    const std::string& Identifier() const { return Name(); }
    void SetIdentifier(std::string identifier) { Rename(std::move(identifier)); }

private:
    void AddTo(UISystem& system) override;
    void RemoveFrom(UISystem& system) override;
};

/// Lets the element be found by a tag that it shares with others.
class ElementTag final : public RegisterController {
public:
    explicit ElementTag(std::string tag = {}) : RegisterController(std::move(tag)) {}

    const std::string& Tag() const { return Name(); }
    void SetTag(std::string tag) { Rename(std::move(tag)); }

private:
    void AddTo(UISystem& system) override;
    void RemoveFrom(UISystem& system) override;
};

}  // namespace Pravix
