; The Windows installer: both programs for the current user, with no
; administrator needed, a Start-menu shortcut, an uninstaller and an entry
; in the list of installed programs. /S installs and uninstalls silently.
; makensis -INPUTCHARSET UTF8 -DVERSION=... -DPUBLISHER=... -DFILES=folder -DOUTFILE=... sf36.nsi
; A 32-bit installer, as the programs are: it starts on 32- and 64-bit Windows.
Target x86-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\sf36"
!define TITLE "Методика оценки Качества Жизни SF-36"

Name "${TITLE}"
Caption "${TITLE} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\sf36"
InstallDirRegKey HKCU "${KEY}" "InstallLocation"
Icon "${FILES}\sf36.ico"
UninstallIcon "${FILES}\sf36.ico"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "sf36"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "FileDescription" "${TITLE}: setup"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "LegalCopyright" "MIT License"

; A running window holds its files: they could be neither replaced nor removed.
!macro RefuseWhileRunning
  FindWindow $0 "TForm1"
  StrCmp $0 0 +3
    MessageBox MB_OK|MB_ICONEXCLAMATION "Закройте окно анкеты SF-36 и повторите.$\r$\nClose the SF-36 survey window and try again." /SD IDOK
    Abort
!macroend
Function .onInit
  !insertmacro RefuseWhileRunning
FunctionEnd
Function un.onInit
  !insertmacro RefuseWhileRunning
FunctionEnd

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File "${FILES}\sf36.exe"
  File "${FILES}\sf36-score.exe"
  File "${FILES}\LICENSE.txt"
  File "${FILES}\README.txt"
  File "${FILES}\THIRD-PARTY-NOTICES.txt"
  SetOutPath "$INSTDIR\locale\ru\LC_MESSAGES"
  File "${FILES}\locale\ru\LC_MESSAGES\sf36-score.mo"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\${TITLE}.lnk" "$INSTDIR\sf36.exe"
  WriteRegStr HKCU "${KEY}" "DisplayName" "${TITLE}"
  WriteRegStr HKCU "${KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${KEY}" "DisplayIcon" "$INSTDIR\sf36.exe"
  WriteRegStr HKCU "${KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${KEY}" "NoRepair" 1
SectionEnd

Section Uninstall
  SetShellVarContext current
  Delete "$SMPROGRAMS\${TITLE}.lnk"
  Delete "$INSTDIR\sf36.exe"
  Delete "$INSTDIR\sf36-score.exe"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\THIRD-PARTY-NOTICES.txt"
  Delete "$INSTDIR\locale\ru\LC_MESSAGES\sf36-score.mo"
  RMDir "$INSTDIR\locale\ru\LC_MESSAGES"
  RMDir "$INSTDIR\locale\ru"
  RMDir "$INSTDIR\locale"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${KEY}"
SectionEnd
