// SPDX-License-Identifier: GPL-3.0-or-later
#include "speechdispatchervoice.h"

#include <libspeechd.h>

#include <dlfcn.h>

#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>
#include <type_traits>

namespace {

// The client library, loaded by the thread the first time it is needed. Linked into the
// program, it would sit among the libraries the loader searches for every symbol of every
// other at each start, for a service that most runs never use.
struct ClientLibrary
{
    decltype(&spd_open2) open = nullptr;
    decltype(&spd_close) close = nullptr;
    decltype(&spd_say) say = nullptr;
    decltype(&spd_cancel) cancel = nullptr;
    decltype(&spd_set_language) setLanguage = nullptr;
    decltype(&spd_list_synthesis_voices) listVoices = nullptr;
    decltype(&free_spd_voices) freeVoices = nullptr;
    decltype(&spd_list_modules) listModules = nullptr;
    decltype(&free_spd_modules) freeModules = nullptr;
    decltype(&spd_set_output_module) setModule = nullptr;

    // Whether the library is installed, with everything the voice uses of it.
    bool load()
    {
        if (open)
            return true;
        void *library = dlopen("libspeechd.so.2", RTLD_NOW | RTLD_LOCAL); // kept to the end
        if (!library)
            return false;
        const auto find = [library](auto &function, const char *name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(
                    dlsym(library, name));
            return function != nullptr;
        };
        return find(close, "spd_close") && find(say, "spd_say") && find(cancel, "spd_cancel")
                && find(setLanguage, "spd_set_language")
                && find(listVoices, "spd_list_synthesis_voices")
                && find(freeVoices, "free_spd_voices") && find(listModules, "spd_list_modules")
                && find(freeModules, "free_spd_modules")
                && find(setModule, "spd_set_output_module") && find(open, "spd_open2");
    }
};

} // namespace

// What the thread is asked to do, in order. A text to say or a silence makes every text and
// silence asked before it pointless: those are dropped before they reach the service.
struct Command
{
    enum class Kind { Prepare, Say, Silence, Close } kind;
    QStringList texts;
    QString language;
    std::function<void(Voice::Readiness)> answer;
};

struct SpeechDispatcherVoice::Worker
{
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Command> commands;
    QObject *receiver = nullptr; // nobody to answer once the voice is gone
    bool started = false;

    ClientLibrary client;                // the thread's own, as the connection is
    SPDConnection *connection = nullptr;

    void post(Command command)
    {
        {
            const std::lock_guard lock(mutex);
            if (command.kind == Command::Kind::Say || command.kind == Command::Kind::Silence)
                std::erase_if(commands, [](const Command &waiting) {
                    return waiting.kind == Command::Kind::Say
                            || waiting.kind == Command::Kind::Silence;
                });
            commands.push_back(std::move(command));
        }
        wake.notify_one();
    }

    void answer(const std::function<void(Voice::Readiness)> &answer, Voice::Readiness readiness)
    {
        const std::lock_guard lock(mutex);
        if (receiver)
            QMetaObject::invokeMethod(
                    receiver, [answer, readiness] { answer(readiness); }, Qt::QueuedConnection);
    }

    // The thread's loop: it ends after Close, with the connection closed.
    static void run(std::shared_ptr<Worker> worker)
    {
        for (;;) {
            Command command;
            {
                std::unique_lock lock(worker->mutex);
                worker->wake.wait(lock, [&] { return !worker->commands.empty(); });
                command = std::move(worker->commands.front());
                worker->commands.pop_front();
            }
            worker->carryOut(command);
            if (command.kind == Command::Kind::Close)
                return;
        }
    }

    void carryOut(const Command &command)
    {
        switch (command.kind) {
        case Command::Kind::Prepare:
            answer(command.answer, connect(command.language));
            break;
        case Command::Kind::Say:
            if (!connection)
                break;
            client.cancel(connection);
            for (const QString &text : command.texts)
                client.say(connection, SPD_TEXT, text.toUtf8().constData());
            break;
        case Command::Kind::Silence:
            if (connection)
                client.cancel(connection);
            break;
        case Command::Kind::Close:
            close();
            break;
        }
    }

    Voice::Readiness connect(const QString &language)
    {
        close();
        if (!client.load())
            return Voice::Readiness::NoService;
        char *error = nullptr;
        // Started by the desktop's rules when it does not run yet.
        connection = client.open("zorvik", "main", nullptr, SPD_MODE_SINGLE, nullptr, 1, &error);
        std::free(error);
        if (!connection)
            return Voice::Readiness::NoService;
        if (!hasVoiceFor(language)
            || client.setLanguage(connection, language.toUtf8().constData()) != 0) {
            close();
            return Voice::Readiness::NoVoice;
        }
        return Voice::Readiness::Ready;
    }

    // The espeak-ng module, whose voices say every voiced language's texts in it (the voices'
    // test holds them to it), for this connection alone; else any module's voice of the
    // language itself ("de" for de) or of one of its countries ("fr-FR" for fr), which takes
    // the service seconds to list.
    bool hasVoiceFor(const QString &language) const
    {
        if (char **modules = client.listModules(connection)) {
            bool espeak = false;
            for (char **module = modules; *module; ++module)
                espeak = espeak || qstrcmp(*module, "espeak-ng") == 0;
            client.freeModules(modules);
            if (espeak)
                return client.setModule(connection, "espeak-ng") == 0;
        }
        SPDVoice **voices = client.listVoices(connection);
        if (!voices)
            return false;
        bool found = false;
        for (SPDVoice **voice = voices; *voice && !found; ++voice) {
            const QString offered = QString::fromUtf8((*voice)->language);
            found = offered.compare(language, Qt::CaseInsensitive) == 0
                    || offered.startsWith(language + u'-', Qt::CaseInsensitive);
        }
        client.freeVoices(voices);
        return found;
    }

    void close()
    {
        if (!connection)
            return;
        client.cancel(connection);
        client.close(connection);
        connection = nullptr;
    }
};

SpeechDispatcherVoice::SpeechDispatcherVoice() : worker_(std::make_shared<Worker>())
{
    worker_->receiver = &receiver_;
}

SpeechDispatcherVoice::~SpeechDispatcherVoice()
{
    {
        const std::lock_guard lock(worker_->mutex);
        worker_->receiver = nullptr;
    }
    if (worker_->started)
        worker_->post({Command::Kind::Close, {}, {}, {}});
}

void SpeechDispatcherVoice::prepare(const QString &language,
                                    std::function<void(Readiness)> answer)
{
    if (!worker_->started) {
        worker_->started = true;
        std::thread(&Worker::run, worker_).detach();
    }
    worker_->post({Command::Kind::Prepare, {}, language, std::move(answer)});
}

void SpeechDispatcherVoice::say(const QStringList &texts)
{
    if (worker_->started)
        worker_->post({Command::Kind::Say, texts, {}, {}});
}

void SpeechDispatcherVoice::silence()
{
    if (worker_->started)
        worker_->post({Command::Kind::Silence, {}, {}, {}});
}
