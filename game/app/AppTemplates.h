#pragma once

// Registers the panel root and the panel templates of the app shell. Registrations are code:
// calling it again (a test after another test's stand-ins) puts these templates back.
class AppTemplates {
public:
    static void Register();
};
