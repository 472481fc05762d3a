; The installer of tarnexmin and vexamin: the programs, Start-menu entries and
; an uninstaller that removes them and, when asked, the settings. It adds no
; start-up entry: tarnexmin's own box does that.
; Both ask running copies of the programs to exit ("/quit") before they replace
; or remove the files. A file still in use ends the run with exit status 2, and
; an uninstall keeps its entry then, so that it can be run again.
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
; A program that cannot be written is retried or ends the install, never skipped.
AllowSkipFiles off

; Adds $INSTDIR\FILE to the list in $R0 when a running program holds it:
; Windows does not open a running program's file for writing.
!macro CheckFree FILE
  ${If} ${FileExists} "$INSTDIR\${FILE}"
    ClearErrors
    FileOpen $1 "$INSTDIR\${FILE}" a
    ${If} ${Errors}
      StrCpy $R0 "$R0$\r$\n$INSTDIR\${FILE}"
    ${Else}
      FileClose $1
    ${EndIf}
  ${EndIf}
!macroend

; Function [un.]StopPrograms: asks the running copies of both programs to exit
; with the programs of the folder $R9 ("/quit" waits for them), until none
; holds a file in $INSTDIR or the user gives up (a silent run gives up at
; once). $R0: the files still in use, one a line, empty when none.
!macro StopProgramsFunction PREFIX VERB
Function ${PREFIX}StopPrograms
  retry:
  StrCpy $R0 ""
  ${If} ${FileExists} "$R9\tarnexmin.exe"
    DetailPrint "Asking Tarnex Minimizer to exit"
    ExecWait '"$R9\tarnexmin.exe" /quit' $1
    ${If} $1 <> 0
      DetailPrint "Tarnex Minimizer is still running"
    ${EndIf}
  ${EndIf}
  ${If} ${FileExists} "$R9\vexamin.exe"
    DetailPrint "Asking Vexa Minimizer to exit"
    ExecWait '"$R9\vexamin.exe" /quit' $1
    ${If} $1 <> 0
      DetailPrint "Vexa Minimizer is still running"
    ${EndIf}
  ${EndIf}
  !insertmacro CheckFree tarnexmin.exe
  !insertmacro CheckFree vexamin.exe
  !insertmacro CheckFree README.txt
  ${If} $R0 != ""
    DetailPrint "In use:$R0"
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "These files are in use and cannot be ${VERB}:$R0$\r$\n$\r$\nEnd Tarnex Minimizer and Vexa Minimizer (right-click the tray icon, Exit), then click Retry." /SD IDCANCEL IDRETRY retry
  ${EndIf}
FunctionEnd
!macroend
!insertmacro StopProgramsFunction "" "replaced"
!insertmacro StopProgramsFunction "un." "removed"

; Deletes $INSTDIR\FILE; one that stays is added to the list in $R0.
!macro RemoveFile FILE
  Delete "$INSTDIR\${FILE}"
  ${If} ${FileExists} "$INSTDIR\${FILE}"
    StrCpy $R0 "$R0$\r$\n$INSTDIR\${FILE}"
  ${EndIf}
!macroend

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section "Programs"
  ; The new programs ask: an installed copy may be of a release without "/quit".
  InitPluginsDir
  SetOutPath "$PLUGINSDIR"
  File "${STAGE}/tarnexmin.exe"
  File "${STAGE}/vexamin.exe"
  StrCpy $R9 "$PLUGINSDIR"
  Call StopPrograms
  ${If} $R0 != ""
    SetErrorLevel 2
    Abort "${APP} was not installed: its files are in use."
  ${EndIf}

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
  ; A copy left running would keep its file, and write its settings and its
  ; start-up entry again.
  StrCpy $R9 "$INSTDIR"
  Call un.StopPrograms
  ${If} $R0 != ""
    SetErrorLevel 2
    Abort "${APP} was not removed: its files are in use."
  ${EndIf}

  ; The uninstaller and its entry go only once the programs are gone.
  StrCpy $R0 ""
  !insertmacro RemoveFile tarnexmin.exe
  !insertmacro RemoveFile vexamin.exe
  !insertmacro RemoveFile README.txt
  ${If} $R0 != ""
    MessageBox MB_OK|MB_ICONSTOP "These files could not be removed:$R0$\r$\n$\r$\nRun the uninstaller again once they are no longer in use." /SD IDOK
    SetErrorLevel 2
    Abort "${APP} was not removed completely."
  ${EndIf}
  ; Run in place (_?=), the uninstaller and its folder go at the next restart.
  Delete /REBOOTOK "$INSTDIR\uninstall.exe"
  ${If} ${RebootFlag}
    RMDir /REBOOTOK "$INSTDIR"
  ${Else}
    RMDir "$INSTDIR"
  ${EndIf}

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
