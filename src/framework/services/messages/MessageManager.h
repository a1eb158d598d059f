#pragma once

#include "framework/app/Manager.h"
#include "framework/services/messages/Messages.h"

namespace Tolvex {

/// Stands for a listener or provider, and is what stops it.
template <class Signature>
struct BusToken : Object {
    explicit BusToken(std::function<Signature> function) : callback(std::move(function)) {}

    std::function<Signature> callback;
};

template <class TMessage>
using MessageToken = BusToken<void(const TMessage&)>;

template <class TCommand, class TResponse>
using CommandToken = BusToken<TResponse(const TCommand&)>;

template <class TKey, class TMessage>
struct KeyMessageToken : MessageToken<TMessage> {
    KeyMessageToken(TKey listenedKey, std::function<void(const TMessage&)> function)
        : MessageToken<TMessage>(std::move(function)), key(std::move(listenedKey)) {}

    TKey key;
};

/// The message bus. Delivery is synchronous and in the order of listening; listeners that come or go meanwhile count
/// from the next message. The static functions act on the application's bus; without one, only `Listen` throws.
class MessageManager : public Manager {
public:
    MessageManager();

    template <std::derived_from<Message> TMessage>
    static Ptr<MessageToken<TMessage>> Listen(std::function<void(const TMessage&)> callback) {
        return Add(New<MessageToken<TMessage>>(std::move(callback)));
    }

    template <class TKey, std::derived_from<KeyMessage<TKey>> TMessage>
    static Ptr<KeyMessageToken<TKey, TMessage>> Listen(TKey key, std::function<void(const TMessage&)> callback) {
        return Add(New<KeyMessageToken<TKey, TMessage>>(std::move(key), std::move(callback)));
    }

    // Both empty the caller's token. They throw `std::out_of_range` for a type that has never had a listener.
    template <class TMessage>
    static void StopListening(Ptr<MessageToken<TMessage>>& token) {
        if (!Remove(typeid(MessageToken<TMessage>), token.Get())) {
            Refuse("No token is listening to the message of type {}.", typeid(TMessage));
        }
        token.Reset();
    }

    /// Also throws for a key that no listener of the type has.
    template <class TKey, class TMessage>
    static void StopListening(Ptr<KeyMessageToken<TKey, TMessage>>& token) {
        if (!token || !s_instance) return;
        std::vector<Ptr<Object>>* tokens = TokensOf(typeid(*token));
        if (!tokens) Refuse("No key token is listening to the key message of type [ {} ].", typeid(TMessage));
        const auto sameKey = [&](const Ptr<Object>& other) {
            return static_cast<const KeyMessageToken<TKey, TMessage>&>(*other).key == token->key;
        };
        if (std::ranges::none_of(*tokens, sameKey)) {
            throw std::out_of_range(fmt::format("No key token is listening to the key {}.", KeyText(token->key)));
        }
        if (const auto found = std::ranges::find(*tokens, token.Get()); found != tokens->end()) tokens->erase(found);
        token.Reset();
    }

    template <std::derived_from<Message> TMessage>
    static void SubmitMessage(const TMessage& message) {
        using Token = MessageToken<TMessage>;
        for (const Ptr<Object>& token : Listeners(typeid(Token))) static_cast<Token&>(*token).callback(message);
    }

    template <class TKey, std::derived_from<KeyMessage<TKey>> TMessage>
    static void SubmitKeyMessage(const TMessage& message) {
        using Token = KeyMessageToken<TKey, TMessage>;
        for (const Ptr<Object>& listener : Listeners(typeid(Token))) {
            if (auto& token = static_cast<Token&>(*listener); token.key == message.key) token.callback(message);
        }
    }

    /// Empty, with an error in the log, when the command has a provider already.
    template <std::derived_from<Command> TCommand, class TResponse>
    Ptr<CommandToken<TCommand, TResponse>> RegisterProvider(std::function<TResponse(const TCommand&)> provider) {
        auto token = New<CommandToken<TCommand, TResponse>>(std::move(provider));
        return AddProvider(typeid(TCommand), token) ? token : nullptr;
    }

    /// Throws unless the token is that of the command's provider.
    template <class TCommand, class TResponse>
    void UnregisterProvider(Ptr<CommandToken<TCommand, TResponse>>& token) {
        RemoveProvider(typeid(TCommand), token.Get());
        token.Reset();
    }

    template <std::derived_from<Command> TCommand, class TResponse>
    CommandResponse<TResponse> SubmitCommand(const TCommand& command) const {
        const auto token = FindProvider(typeid(TCommand)).template As<CommandToken<TCommand, TResponse>>();
        if (!token) return CommandResponse<TResponse>::Failed(NoProviderError(typeid(TCommand)));
        return CommandResponse<TResponse>(token->callback(command));
    }

protected:
    void OnDispose() override;

private:
    template <class Token>
    static Ptr<Token> Add(Ptr<Token> token) {
        s_instance->m_listeners[typeid(Token)].emplace_back(token);
        return token;
    }

    /// False when the bus has never had a token of that type.
    static bool Remove(std::type_index tokenType, const Object* token);
    /// Null when the bus has never had a token of that type.
    static std::vector<Ptr<Object>>* TokensOf(std::type_index tokenType);

    template <class TKey>
    static std::string KeyText(const TKey& key) {
        if constexpr (fmt::is_formattable<TKey>::value) {
            return fmt::format("{}", key);
        } else {
            return "?";
        }
    }
    static std::vector<Ptr<Object>> Listeners(std::type_index tokenType);
    [[noreturn]] static void Refuse(std::string_view pattern, std::type_index type);

    bool AddProvider(std::type_index command, Ptr<Object> token);
    void RemoveProvider(std::type_index command, const Object* token);
    Ptr<Object> FindProvider(std::type_index command) const;
    static std::string NoProviderError(std::type_index command);

    static inline Weak<MessageManager> s_instance;

    /// By the type of the token.
    std::unordered_map<std::type_index, std::vector<Ptr<Object>>> m_listeners;
    /// By the type of the command.
    std::unordered_map<std::type_index, Ptr<Object>> m_providers;
};

}  // namespace Tolvex
