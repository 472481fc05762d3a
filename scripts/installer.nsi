; The installer of tarnexmin and vexamin: the programs, Start-menu entries and
; an uninstaller that removes them and, when asked, the settings. It adds no
; start-up entry: tarnexmin's own box does that.
; makensis -DVERSION=1.45 -DSTAGE=<folder of the files> -DOUTFILE=<setup.exe>
Unicode true
!include FileFunc.nsh
!include LogicLib.nsh

!define APP "Tarnex Minimizer"
!define SETTINGS_KEY "Software\VB and VBA Program Settings\Tarnex Minimizer v1.45"
!define RUNONCE_KEY "Software\Microsoft\Windows\CurrentVersion\RunOnce"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarnex Minimizer"
!define MENU "$SMPROGRAMS\${APP}"

Name "${APP} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES\${APP}"
RequestExecutionLevel admin
SetCompressor /SOLID lzma
ShowInstDetails show

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section "Programs"
  SetOutPath "$INSTDIR"
  File "${STAGE}/tarnexmin.exe"
  File "${STAGE}/vexamin.exe"
  File "${STAGE}/README.txt"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  SetShellVarContext all
  CreateDirectory "${MENU}"
  CreateShortcut "${MENU}\Tarnex Minimizer.lnk" "$INSTDIR\tarnexmin.exe"
  CreateShortcut "${MENU}\Vexa Minimizer.lnk" "$INSTDIR\vexamin.exe"
  CreateShortcut "${MENU}\Show hidden games.lnk" "$INSTDIR\tarnexmin.exe" "/restore"
  CreateShortcut "${MENU}\Read me.lnk" "$INSTDIR\README.txt"
  CreateShortcut "${MENU}\Uninstall.lnk" "$INSTDIR\uninstall.exe"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${APP} ${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tarnexmin.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; /REMOVESETTINGS removes the settings without asking (for a silent uninstall).
Section "Uninstall"
  ; A game hidden by an earlier run is shown before the program goes.
  ExecWait '"$INSTDIR\tarnexmin.exe" /restore'

  Delete "$INSTDIR\tarnexmin.exe"
  Delete "$INSTDIR\vexamin.exe"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"

  SetShellVarContext all
  Delete "${MENU}\Tarnex Minimizer.lnk"
  Delete "${MENU}\Vexa Minimizer.lnk"
  Delete "${MENU}\Show hidden games.lnk"
  Delete "${MENU}\Read me.lnk"
  Delete "${MENU}\Uninstall.lnk"
  RMDir "${MENU}"

  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  ; The program's start-up entry would name a file that is gone.
  DeleteRegValue HKCU "${RUNONCE_KEY}" "Tarnex Minimizer v1.45"

  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/REMOVESETTINGS" $1
  ${IfNot} ${Errors}
    DeleteRegKey HKCU "${SETTINGS_KEY}"
  ${ElseIf} ${Cmd} `MessageBox MB_YESNO|MB_ICONQUESTION "Remove your ${APP} settings too?" /SD IDNO IDYES`
    DeleteRegKey HKCU "${SETTINGS_KEY}"
  ${EndIf}
SectionEnd
