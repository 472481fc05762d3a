// Resource numbers shared by tarnexmin.rc and the code.
#pragma once

#define IDI_PROGRAM 1
// The tray pictures: IDI_PICTURE_BASE plus the number of the picture.
#define IDI_PICTURE_BASE 100
// The background pictures of the two windows.
#define IDB_MAIN_SKIN 200
#define IDB_SETTINGS_SKIN 201
